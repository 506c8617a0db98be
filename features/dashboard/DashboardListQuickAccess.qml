import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Rapports supplémentaires" card: six shortcut tiles to report and management pages, six per
// line from 1000 px, three from 700, else two.
ZvListCard {
    id: root

    property DashboardController controller: null

    readonly property var shortcuts: [
        { label: qsTr("Ventes par Article"), icon: ZvIcons.solid(0xe0e3), path: "" },
        { label: qsTr("Rapports"), icon: ZvIcons.regular(0xf15c), path: "/reports" },
        { label: qsTr("Déclaration TVA"), icon: ZvIcons.solid(0xf19c), path: "/vat-declarations" },
        { label: qsTr("Clients fidèles"), icon: ZvIcons.solid(0xf500), path: "/customers" },
        { label: qsTr("Gestion des stocks"), icon: ZvIcons.solid(0xf468), path: "/inventory" },
        { label: qsTr("Rapports périodiques"), icon: ZvIcons.regular(0xf274), path: "/vat-declarations" }
    ]

    objectName: "quickAccessCard"
    icon: ZvIcons.solid(0xf00a)
    title: "Rapports supplémentaires"
    body: Component {
        Item {
            implicitHeight: flow.implicitHeight + 32
            Flow {
                id: flow
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                readonly property int columns: width >= 1000 ? 6 : (width >= 700 ? 3 : 2)
                readonly property real tileWidth: (width - (columns - 1) * 12) / columns
                Repeater {
                    model: root.shortcuts
                    Rectangle {
                        id: tile
                        required property var modelData
                        objectName: "quickTile"
                        width: flow.tileWidth
                        height: 96
                        radius: 20
                        color: area.hovered ? ZvTheme.accentSoft : (ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F9FAFB")
                        border.color: area.hovered ? ZvTheme.accentBorder : ZvTheme.border
                        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 16
                            spacing: 8
                            ZvIconBox {
                                anchors.horizontalCenter: parent.horizontalCenter
                                size: 40
                                iconSize: 16
                                radius: 12
                                icon: tile.modelData.icon
                                iconColor: "white"
                                gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                            }
                            ZvLabel {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: tile.modelData.label
                                textStyle: ZvText.sans(area.hovered ? ZvTheme.accentText : ZvTheme.textPrimary, 12, 500)
                                maximumLineCount: 2
                                wrapMode: Text.WordWrap
                                elide: Text.ElideRight
                            }
                        }
                        ZvHover {
                            id: area
                            anchors.fill: parent
                            cursorShape: tile.modelData.path ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onTapped: if (tile.modelData.path) root.controller.go(tile.modelData.path)
                        }
                    }
                }
            }
        }
    }
}
