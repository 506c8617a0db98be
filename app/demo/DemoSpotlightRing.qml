import QtQuick
import Orvantis.App

// The pulsing ring around a spotlight's hole, then the hole's thin white edge (1.5 px on its
// outline). Nothing shows without a hole.
Item {
    id: root

    required property DemoSpotlight spotlight

    visible: spotlight.hole.width > 0 && spotlight.hole.height > 0

    Rectangle {
        objectName: "demoSpotlightRing"
        x: root.spotlight.ringRect.x
        y: root.spotlight.ringRect.y
        width: root.spotlight.ringRect.width
        height: root.spotlight.ringRect.height
        radius: root.spotlight.ringRadius
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(root.spotlight.ringColor.r, root.spotlight.ringColor.g, root.spotlight.ringColor.b, root.spotlight.ringOpacity)
    }
    Rectangle {
        objectName: "demoSpotlightEdge"
        x: root.spotlight.hole.x - 0.75
        y: root.spotlight.hole.y - 0.75
        width: root.spotlight.hole.width + 1.5
        height: root.spotlight.hole.height + 1.5
        radius: Math.min(14 + 0.75, width / 2, height / 2)
        color: "transparent"
        border.width: 1.5
        border.color: Qt.rgba(1, 1, 1, 0.9)
    }
}
