import QtQuick
import QtQuick.Shapes
import Orvantis.Ui

// A loading placeholder with the shape of the content to come. Without a width it takes the width
// it is given; a circle is as wide as it is high, whatever its width says.
Item {
    id: root

    property real radius: 8
    property bool circle: false
    // For placeholders drawn on coloured or gradient backgrounds.
    property bool translucent: false

    implicitWidth: circle ? height : 0

    ZvSkeletonFill {
        id: fill
        objectName: "skeletonFill"
        width: root.circle ? root.height : root.width
        height: root.height
        circle: root.circle
        radius: root.radius
        translucent: root.translucent

        Shape {
            anchors.fill: parent
            antialiasing: true
            visible: fill.width > 0 && fill.height > 0

            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: fill.gradientStart.x
                    y1: fill.gradientStart.y
                    x2: fill.gradientEnd.x
                    y2: fill.gradientEnd.y
                    GradientStop { position: 0; color: fill.edgeColor }
                    GradientStop { position: 0.5; color: fill.middleColor }
                    GradientStop { position: 1; color: fill.edgeColor }
                }
                PathSvg { path: fill.path }
            }
        }
        // The translucent form's 1 px white edge, inside the box.
        Loader {
            anchors.fill: parent
            active: root.translucent && fill.width > 0 && fill.height > 0
            sourceComponent: Shape {
                antialiasing: true
                ShapePath {
                    fillColor: "transparent"
                    strokeWidth: 1
                    strokeColor: Qt.rgba(1, 1, 1, 46 / 255)
                    PathSvg { path: fill.edgePath }
                }
            }
        }
    }
}
