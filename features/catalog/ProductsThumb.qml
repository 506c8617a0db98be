import QtQuick
import Orvantis.Ui
import Orvantis.Catalog

// A product's picture covering a square with soft corners and the theme's border; without a
// picture, or when it cannot be loaded, an image icon of half the size.
Rectangle {
    id: root

    property string source
    property real size: 36

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    radius: Math.round(size / 4)
    color: ZvTheme.surfaceAlt
    border.color: ZvTheme.border
    clip: true

    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: 1
        visible: root.source.length > 0 && status === Image.Ready
        source: root.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize.width: root.size * 2
        sourceSize.height: root.size * 2
    }
    ZvIcon {
        anchors.centerIn: parent
        visible: !picture.visible
        icon: ZvIcons.regular(0xF03E)
        size: root.size / 2
        color: ZvTheme.textFaint
    }
}
