import QtQuick
import Orvantis.Ui

// A small amber pill reading "Web" with an info icon: what the editor keeps but the mobile API
// does not store yet. Hovering it shows the message.
Rectangle {
    id: root

    property string message: "Non pris en charge par l'API mobile pour l'instant"

    objectName: "documentFormApiNotice"
    implicitWidth: row.implicitWidth + 12
    implicitHeight: 18
    radius: height / 2
    color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.14) : "#FFFBEB"
    border.width: 1
    border.color: ZvTheme.isDark ? Qt.rgba(0.99, 0.9, 0.54, 0.35) : "#FDE68A"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: "fa-solid fa-circle-info"
            size: 9
            color: ZvTheme.isDark ? "#FCD34D" : "#B45309"
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Web")
            textStyle: ZvText.xxs(ZvTheme.isDark ? "#FCD34D" : "#B45309", Font.DemiBold)
        }
    }
    ZvTooltip { text: qsTr(root.message) }
}
