import QtQuick
import Orvantis.Ui
import Orvantis.App

// A shop's image in a rounded square (white, the secondary surface in the dark theme) with a 1 px
// border: the image covering it at 1.12, or the store icon when there is none or it fails to load.
Rectangle {
    id: box

    property url source
    property real size: 28
    property color borderColor: Qt.alpha(ZvTheme.accentBorder, 0.5)
    readonly property bool showsImage: source.toString().length > 0 && image.status !== Image.Error

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "white"
    border.width: 1
    border.color: borderColor
    clip: true

    Image {
        id: image
        anchors.fill: parent
        visible: box.showsImage
        source: box.source.toString().length > 0 ? ZvMedia.resolve(box.source) : ""
        fillMode: Image.PreserveAspectCrop
        scale: 1.12
        asynchronous: true
    }
    ZvIcon {
        anchors.centerIn: parent
        visible: !box.showsImage
        icon: "fa-solid fa-store"
        size: box.size * 0.42
        color: ZvTheme.accent
    }
}
