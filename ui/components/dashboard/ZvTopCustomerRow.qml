import QtQuick
import Orvantis.Ui

// A top customer: the rank, the logo (or the initials on the brand gradient when there is none or
// it fails), the name, the documents count with the country flag, and the amount counting up.
ZvListRow {
    id: root

    property int index: 0
    property string name
    property var logo: null
    property string countryCode
    property int documentsCount: 0
    property real amount: 0
    property var format: (v) => Ops.money(v)

    leading: Component {
        Row {
            spacing: 8

            ZvRankLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                index: root.index
            }
            Item {
                width: 28
                height: 28

                Rectangle {
                    objectName: "customerLogoBox"
                    anchors.fill: parent
                    visible: !logoImage.showsFallback
                    radius: 8
                    color: "white"
                    border.width: 1
                    border.color: ZvTheme.border
                    clip: true

                    ZvRemoteImage {
                        id: logoImage
                        objectName: "customerLogo"
                        anchors.centerIn: parent
                        path: root.logo
                        size: 26
                        // A picture that is not a bitmap is shown the same way.
                    }
                }
                ZvInitialsBox {
                    objectName: "customerInitials"
                    anchors.fill: parent
                    visible: logoImage.showsFallback
                    name: root.name
                }
            }
        }
    }
    body: Component {
        Column {
            spacing: 1

            ZvHoverName {
                width: Math.min(implicitWidth, parent.width)
                text: root.name
                tappable: root.tappable
            }
            Row {
                spacing: 6

                ZvLabel {
                    objectName: "customerDocuments"
                    // Through qsTr here, so that the count follows a language change.
                    text: ZvTr.fill(root.documentsCount < 2 ? qsTr("{count} document") : qsTr("{count} documents"), { count: root.documentsCount })
                    textStyle: ZvText.xs11(ZvTheme.textMuted)
                }
                ZvCountryFlag {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.countryCode.length > 0
                    code: root.countryCode
                    flagHeight: 12
                    radius: 2
                }
            }
        }
    }
    trailing: Component {
        ZvCountUp {
            objectName: "customerAmount"
            value: root.amount
            duration: 900
            format: root.format
            textStyle: ZvText.xs(ZvTheme.textPrimary, 700)
        }
    }
}
