import QtQuick
import Orvantis.Ui
import Orvantis.Integrations

// An integration's logo: its image in a white rounded square, scaled up a little and clipped; without an image, or
// when the image fails, the slug's glyph on its fill.
Item {
    id: root

    property string slug
    property string image
    property real size: 48

    readonly property var glyph: IntegrationsMeta.glyph(root.slug)
    readonly property bool hasImage: root.image.length > 0
    readonly property bool imageFailed: picture.status === Image.Error

    objectName: "integrationLogo"
    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: root.size / 4
        visible: !root.hasImage
        color: IntegrationsMeta.logoFill(root.slug, ZvTheme.isDark)
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: root.size / 4
        visible: root.hasImage
        color: "white"
        border.width: 1
        border.color: ZvTheme.border
        clip: true
        Image {
            id: picture
            anchors.centerIn: parent
            width: root.size
            height: root.size
            scale: 1.18
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(root.size * 2, root.size * 2)
            asynchronous: true
            source: root.hasImage ? ZvMedia.resolve(root.image) : ""
            visible: status === Image.Ready
        }
    }
    ZvIcon {
        objectName: "integrationLogoGlyph"
        anchors.centerIn: parent
        visible: !root.hasImage || root.imageFailed
        icon: root.glyph.icon
        size: root.size * 0.42
        color: root.glyph.foreground
    }
}
