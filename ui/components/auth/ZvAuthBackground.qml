import QtQuick
import Orvantis.Ui

// The background of the signed-out screens: a diagonal deep violet gradient, three large soft
// glows reaching past the edges and a fine dot grid. Its children are drawn on top, filling it.
// The look is fixed: it does not follow the theme. With decorated false only the gradient is drawn;
// the glows and the dots are built once it turns true and fade in (the splash's first frame is the
// gradient alone).
Item {
    id: root

    default property alias content: layer.data
    readonly property alias decor: decor
    property bool decorated: true

    clip: true

    // The painted layers alone (without the children): what a glass card blurs.
    Item {
        id: decor
        objectName: "authBackgroundDecor"
        anchors.fill: parent

        // Smooth from corner to corner. Its square edges are the window's: left sharp, its opaque triangles are drawn
        // as the window's plain boxes are, with no shader of their own in the first frame. On the software renderer
        // it is painted at a quarter of the window's pixels and stretched.
        ZvGradientBox {
            objectName: "authBackgroundGradient"
            anchors.fill: parent
            antialiasing: false
            resolution: 0.25
            gradient: ZvGradients.linear(["#12082A", "#2A0B52", "#1B0F3A"], [0, 0.48, 1], Qt.point(-1, -1), Qt.point(1, 1))
        }
        Loader {
            id: glows
            objectName: "authBackgroundGlows"
            anchors.fill: parent
            active: root.decorated

            // Decorated from the start: shown at once; decorated later: faded in.
            property bool fadeIn: false
            Component.onCompleted: fadeIn = !root.decorated
            onLoaded: {
                if (fadeIn)
                    fade.start();
            }
            NumberAnimation {
                id: fade
                target: glows
                property: "opacity"
                from: 0
                to: 1
                duration: 300
            }

            sourceComponent: Item {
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
        }
    }
    Item {
        id: layer
        anchors.fill: parent
    }
}
