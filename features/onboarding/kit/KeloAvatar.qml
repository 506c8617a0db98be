import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// The assistant's picture on a violet-to-indigo square; a white robot when the picture cannot be
// loaded; with glow, a violet halo around it.
Item {
    id: root

    property real size: 32
    property real radius: 10
    property bool glow: false

    implicitWidth: size
    implicitHeight: size

    ZvBoxShadow {
        visible: root.glow
        anchors.fill: parent
        anchors.margins: -extent
        radius: root.radius
        spread: 6
        blur: 16
        color: Qt.rgba(0.486, 0.227, 0.929, 0.4)
    }
    ZvGradientBox {
        anchors.fill: parent
        radius: root.radius
        gradient: ZvGradients.linear(["#7C3AED", "#4F46E5"], [], Qt.point(-1, -1), Qt.point(1, 1))
    }
    ZvIcon {
        objectName: "keloFallback"
        anchors.centerIn: parent
        visible: picture.status !== ZvRoundedImage.Ready
        icon: "fa-solid fa-robot"
        size: root.size * 0.5
        color: "white"
    }
    ZvRoundedImage {
        id: picture
        objectName: "keloPicture"
        anchors.fill: parent
        radius: root.radius
        source: ZvAuthKit.assetUrl("assets/brand/avatar_kelo.jpg")
    }
}
