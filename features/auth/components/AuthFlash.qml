import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// A banner of the sign-in card: an icon and a message in one colour on a tinted, bordered box.
Item {
    id: root

    property string message
    property var icon: "fa-solid fa-circle-check"
    property color color: "#FF86EFAC"
    property color background: Qt.rgba(1, 1, 1, 0.1)
    property color borderColor: Qt.rgba(0x4A / 255, 0xDE / 255, 0x80 / 255, 0.4)

    implicitHeight: banner.height + 16

    Rectangle {
        id: banner
        objectName: "authFlashBanner"
        width: root.width
        height: content.implicitHeight + 32
        radius: 8
        color: root.background
        border.width: 1
        border.color: root.borderColor

        Row {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10

            ZvIcon {
                objectName: "authFlashIcon"
                icon: root.icon
                size: 18
                color: root.color
            }
            ZvLabel {
                objectName: "authFlashMessage"
                width: parent.width - 28
                text: root.message
                wrapMode: Text.Wrap
                textStyle: ZvText.poppins(14, root.color, 0, 0, Font.Medium)
            }
        }
    }
}
