import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The VAT franchise card: this year's turnover against the threshold, with a bar filling to the share over 900 ms and
// how much is left (or the warning from 90 %). Without a threshold: the turnover and "€" only.
ReportKpiTile {
    id: root

    property real threshold: 0
    property real turnover: 0
    property int percent: 0
    property real remaining: 0

    objectName: "reportsFranchise"
    title: qsTr("Chiffre d'affaires de l'année")
    numeric: turnover
    icon: ZvIcons.solid(0xF3ED)
    caption: threshold > 0 ? "" : "€"
    extra: threshold > 0 ? progress : null

    Component {
        id: progress
        Column {
            width: parent ? parent.width : 0
            spacing: 6
            ZvLabel {
                width: parent.width
                text: ZvTr.fill(qsTr("sur un seuil de {threshold}"), { threshold: ZvSchedule.num(root.threshold) })
                textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.8))
            }
            Rectangle {
                width: parent.width
                height: 6
                radius: 3
                color: Qt.rgba(1, 1, 1, 0.25)
                Rectangle {
                    id: fill
                    objectName: "reportsFranchiseFill"
                    height: parent.height
                    radius: 3
                    color: Qt.rgba(1, 1, 1, 0.9)
                    width: 0
                    Component.onCompleted: width = Qt.binding(() => parent.width * root.percent / 100)
                    Behavior on width { NumberAnimation { duration: 900; easing.type: Easing.OutCubic } }
                }
            }
            ZvLabel {
                objectName: "reportsFranchiseNote"
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.percent >= 90 ? qsTr("Vous approchez du seuil de la franchise.") : ZvTr.fill(qsTr("Encore {left} avant le seuil."), { left: ZvSchedule.num(root.remaining) })
                textStyle: ZvText.xs("white", Font.Medium)
            }
        }
    }
}
