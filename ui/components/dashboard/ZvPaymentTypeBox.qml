import QtQuick
import Orvantis.Ui

// A payment type's picture: the image (or the arrows glyph) in a soft 28 px square and, with a
// badge colour or image, a round badge over the bottom-right corner (reaching 4 px beyond it).
Item {
    id: root

    property var imageUrl: null
    property color badgeColor
    property var badgeImageUrl: null
    property real size: 28

    readonly property bool hasBadge: badgeColor.valid || (!!badgeImageUrl && badgeImageUrl.toString().length > 0)

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "paymentTypeSquare"
        anchors.fill: parent
        radius: 8
        color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF9FAFB"

        ZvRemoteImage {
            objectName: "paymentTypeImage"
            anchors.centerIn: parent
            path: root.imageUrl
            size: root.size - 8
            fallback: Component {
                ZvIcon {
                    icon: ZvIcons.solid(0xf362)
                    size: 12
                    color: "#FF9CA3AF"
                }
            }
        }
    }

    Rectangle {
        objectName: "paymentTypeBadge"
        visible: root.hasBadge
        x: root.size + 4 - width
        y: root.size + 4 - height
        width: 18
        height: 18
        radius: 9
        color: root.badgeColor.valid ? root.badgeColor : "#FF6366F1"
        border.width: 2
        border.color: ZvTheme.surface

        ZvRemoteImage {
            anchors.centerIn: parent
            path: root.badgeImageUrl
            size: 10
            color: "white"
            fallback: Component {
                ZvIcon {
                    icon: ZvIcons.solid(0xf19c)
                    size: 7
                    color: "white"
                }
            }
        }
    }
}
