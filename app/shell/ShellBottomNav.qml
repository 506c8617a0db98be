import QtQuick
import Orvantis.Ui
import Orvantis.App

// The bottom bar of the mobile layout: the drawer's menu button, dashboard, documents and the
// scanner, and the quick-create menu.
Item {
    id: nav

    property string location
    property var router: AppRouter

    signal menuRequested
    signal scannerRequested

    implicitHeight: 64 + 2 * 10

    Rectangle {
        id: barBox
        x: 12
        y: 10
        width: nav.width - 24
        height: 64
        radius: 22
        color: ZvTheme.surface
        border.width: 1
        border.color: ZvTheme.border

        Row {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 6

            SquareButton {
                objectName: "bottomNavMenu"
                icon: "fa-solid fa-bars"
                onClicked: nav.menuRequested()
            }

            Row {
                id: items
                width: barBox.width - 16 - 2 * 48 - 2 * 6
                height: 48

                NavItem {
                    objectName: "bottomNavDashboard"
                    width: items.width / 3
                    icon: "fa-solid fa-gauge"
                    label: "Tableau de bord"
                    active: ShellUi.bottomNavActive(nav.location, 0)
                    onClicked: nav.router.go("/dashboard")
                }
                NavItem {
                    objectName: "bottomNavDocuments"
                    width: items.width / 3
                    icon: "fa-regular fa-file-lines"
                    label: "Documents"
                    active: ShellUi.bottomNavActive(nav.location, 1)
                    onClicked: nav.router.go("/documents/invoices")
                }
                NavItem {
                    objectName: "bottomNavScanner"
                    width: items.width / 3
                    icon: ZvIcons.solid(0xf065)
                    label: "Scanner"
                    active: false
                    onClicked: nav.scannerRequested()
                }
            }

            ZvDropdownMenu {
                id: createMenu
                objectName: "bottomNavCreateMenu"
                menuWidth: 200
                placement: ZvPopoverPlacement.Above
                alignRight: true
                outlivesPage: true
                entries: [
                    ZvMenuItem {
                        label: "Nouvelle Facture"
                        icon: "fa-solid fa-file-circle-plus"
                        onTriggered: nav.router.go("/documents/invoices")
                    },
                    ZvMenuItem {
                        label: "Nouveau Devis"
                        icon: "fa-solid fa-file-signature"
                        onTriggered: nav.router.go("/documents/estimates")
                    },
                    ZvMenuItem {
                        label: "Nouvelle Dépense"
                        icon: "fa-solid fa-euro-sign"
                        onTriggered: nav.router.go("/documents/purchases")
                    },
                    ZvMenuItem {
                        label: "Nouveau Client"
                        icon: "fa-solid fa-user-plus"
                        onTriggered: nav.router.go("/customers")
                    }
                ]
                SquareButton {
                    objectName: "bottomNavCreate"
                    icon: ZvIcons.solid(0x2b)
                    onClicked: createMenu.open()
                }
            }
        }
    }

    component SquareButton: Item {
        id: square
        property var icon
        signal clicked()
        width: 48
        height: 48

        Rectangle {
            anchors.fill: parent
            radius: 14
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: "#6366F1"
                }
                GradientStop {
                    position: 1
                    color: "#8B5CF6"
                }
            }
            opacity: squareHover.pressed ? 0.85 : 1
        }
        ZvIcon {
            anchors.centerIn: parent
            icon: square.icon
            size: 18
            color: "white"
        }
        ZvHover {
            id: squareHover
            anchors.fill: parent
            onTapped: square.clicked()
        }
    }

    component NavItem: Item {
        id: item
        property var icon
        property string label
        property bool active: false
        signal clicked()
        readonly property color tint: active ? ZvTheme.accent : ZvTheme.textMuted
        height: 48

        Column {
            anchors.centerIn: parent
            spacing: 3
            ZvIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: item.icon
                size: 18
                color: item.tint
            }
            ZvLabel {
                objectName: "bottomNavLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                // A label wider than its third of the bar ("Tableau de bord" on a phone, a longer word of another
                // language) wraps between words onto a second line and takes a smaller type until it fits: the box
                // below the icon holds two lines.
                width: item.width - 4
                height: item.height - 18 - 3
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1.0
                elide: Text.ElideRight
                text: qsTr(item.label)
                textStyle: ZvText.xs(item.tint, item.active ? 600 : 500)
            }
        }
        ZvHover {
            anchors.fill: parent
            onTapped: item.clicked()
        }
    }
}
