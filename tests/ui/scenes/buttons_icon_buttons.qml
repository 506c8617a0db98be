import QtQuick
import Orvantis.Ui

// Icon buttons: plain, bordered, filled, round, under a style, disabled, with a badge, in sizes.
Rectangle {
    id: page
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg
    function noop() {}

    Column {
        id: column
        x: 24
        y: 24
        width: page.width - 48
        spacing: 18

        Flow {
            width: column.width
            spacing: 12
            ZvIconButton { icon: "close"; onClicked: page.noop(); tooltip: "Fermer" }
            ZvIconButton { icon: "fa-solid fa-pen"; bordered: true; onClicked: page.noop() }
            ZvIconButton { icon: ZvIcons.solid(0x2b); filled: true; onClicked: page.noop() }
            ZvIconButton { icon: "fa-regular fa-bell"; circle: true; bordered: true; onClicked: page.noop() }
            ZvIconButton { icon: "fa-solid fa-trash"; filled: true; backgroundColor: "#FFDC2626"; circle: true; onClicked: page.noop() }
            ZvIconButton { icon: "fa-regular fa-envelope"; iconColor: "#FF6366F1"; onClicked: page.noop() }
            ZvIconButtonStyle {
                width: childrenRect.width
                height: childrenRect.height
                hoverBackground: ZvTheme.accentSoft
                hoverIconColor: ZvTheme.accent
                Row {
                    spacing: 4
                    ZvIconButton { icon: "fa-regular fa-eye"; onClicked: page.noop() }
                    ZvIconButton { icon: "fa-solid fa-download"; onClicked: page.noop() }
                }
            }
        }
        ZvLabel { text: "Désactivés, pastilles, tailles"; textStyle: ZvText.upper(ZvTheme.textFaint, 11) }
        Flow {
            width: column.width
            spacing: 16
            ZvIconButton { icon: "close"; tooltip: "Fermer"; enabled: false }
            ZvIconButton { icon: "fa-solid fa-pen"; bordered: true; enabled: false }
            ZvIconButton { icon: ZvIcons.solid(0x2b); filled: true; enabled: false }
            ZvIconButton {
                icon: "fa-regular fa-bell"
                bordered: true
                onClicked: page.noop()
                badge: Rectangle {
                    width: 18; height: 18; radius: 9; color: "#FFEF4444"; border.color: "white"; border.width: 2
                    ZvLabel { anchors.centerIn: parent; text: "3"; textStyle: ZvText.sans("white", 10, 700) }
                }
            }
            ZvIconButton {
                icon: "fa-regular fa-comments"
                enabled: false
                badge: Rectangle {
                    width: 22; height: 16; radius: 8; color: "#FFEF4444"
                    ZvLabel { anchors.centerIn: parent; text: "99+"; textStyle: ZvText.sans("white", 9, 700) }
                }
            }
            ZvIconButton { size: 28; icon: "fa-solid fa-gear"; bordered: true; onClicked: page.noop() }
            ZvIconButton { size: 32; icon: "fa-solid fa-gear"; bordered: true; onClicked: page.noop() }
            ZvIconButton { size: 40; icon: "fa-solid fa-gear"; bordered: true; onClicked: page.noop() }
            ZvIconButton { size: 48; icon: "fa-solid fa-gear"; filled: true; onClicked: page.noop() }
        }
    }
}
