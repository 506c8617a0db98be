import QtQuick
import Orvantis.Ui

// The background of the signed-out screens: a diagonal deep violet gradient, three large soft
// glows reaching past the edges and a fine dot grid. Its children are drawn on top, filling it.
// The look is fixed: it does not follow the theme.
Item {
    id: root

    default property alias content: layer.data
    readonly property alias decor: decor

    clip: true

    // The painted layers alone (without the children): what a glass card blurs.
    Item {
        id: decor
        objectName: "authBackgroundDecor"
        anchors.fill: parent

        ZvGradientBox {
            objectName: "authBackgroundGradient"
            anchors.fill: parent
            gradient: ZvGradients.linear(["#12082A", "#2A0B52", "#1B0F3A"], [0, 0.48, 1], Qt.point(-1, -1), Qt.point(1, 1))
        }
        ZvAuthGlow {
            size: 900
            color: "#474F46E5"
            anchors.top: parent.top
            anchors.topMargin: -260
            anchors.right: parent.right
            anchors.rightMargin: -200
        }
        ZvAuthGlow {
            size: 800
            color: "#4D6D28D9"
            anchors.left: parent.left
            anchors.leftMargin: -260
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -240
        }
        ZvAuthGlow {
            size: 420
            color: "#262563EB"
            anchors.right: parent.right
            anchors.rightMargin: 120
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 60
        }
        ZvDotGrid {
            objectName: "authBackgroundDots"
            anchors.fill: parent
            enabled: false
        }
    }
    Item {
        id: layer
        anchors.fill: parent
    }
}
