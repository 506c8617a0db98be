import QtQuick
import Orvantis.Ui

// A product's picture covering a soft 28 px square with rounded corners, or the box glyph.
Rectangle {
    id: root

    property var imageUrl: null
    property real size: 28

    implicitWidth: size
    implicitHeight: size
    radius: 8
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF3F4F6"

    // The picture is cut to the square's curve; the glyph sits well inside it.
    ZvRoundedClip {
        anchors.fill: parent
        radius: root.radius

        ZvRemoteImage {
            objectName: "productThumbImage"
            anchors.centerIn: parent
            path: root.imageUrl
            size: root.size
            fit: Image.PreserveAspectCrop
            fallback: Component {
                ZvIcon {
                    icon: ZvIcons.solid(0xf466)
                    size: 13
                    color: ZvTheme.isDark ? ZvTheme.textMuted : "#FF9CA3AF"
                }
            }
        }
    }
}
