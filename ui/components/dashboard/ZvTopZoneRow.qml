import QtQuick
import Orvantis.Ui

// A top zone: the rank and the location box, the zone with its region and flag, the customers
// and documents counts, and the amount counting up. Not tappable.
ZvListRow {
    id: root

    property int index: 0
    property string zone
    property string region
    property string countryCode
    property int customersCount: 0
    property int docsCount: 0
    property real amount: 0
    property var format: (v) => Ops.money(v)

    tappable: false
    leading: Component {
        Row {
            spacing: 8

            ZvRankLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                index: root.index
            }
            ZvIconBox {
                icon: ZvIcons.solid(0xf3c5)
                size: 28
                iconSize: 12
                radius: 8
                gradient: ZvDashboardLists.brandGradient()
                iconColor: "white"
            }
        }
    }
    body: Component {
        Column {
            spacing: 1

            Row {
                id: zoneLine
                width: parent.width
                spacing: 10

                Row {
                    readonly property real room: Math.max(0, zoneLine.width - (flag.visible ? flag.width + 10 : 0))

                    ZvLabel {
                        id: zoneName
                        objectName: "zoneName"
                        width: Math.min(implicitWidth, parent.room)
                        text: root.zone
                        textStyle: ZvText.xs(ZvTheme.textPrimary, 500)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    ZvLabel {
                        objectName: "zoneRegion"
                        visible: root.region.length > 0
                        width: Math.min(implicitWidth, Math.max(0, parent.room - zoneName.width))
                        text: " - " + root.region
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                ZvCountryFlag {
                    id: flag
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.countryCode.length > 0
                    code: root.countryCode
                    flagHeight: 12
                    radius: 2
                }
            }
            ZvLabel {
                objectName: "zoneCounts"
                width: parent.width
                // The customer word is part of each form's text, so that every language has its singular and plural.
                text: ZvTr.fill(root.customersCount < 2 ? qsTr("{customersCount} client • {docsCount} docs") : qsTr("{customersCount} clients • {docsCount} docs"), {
                    customersCount: root.customersCount,
                    docsCount: root.docsCount
                })
                textStyle: ZvText.xs11(ZvTheme.textMuted)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
    trailing: Component {
        ZvCountUp {
            objectName: "zoneAmount"
            value: root.amount
            duration: 900
            format: root.format
            textStyle: ZvText.xs(ZvTheme.textPrimary, 700)
        }
    }
}
