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

    // A rounded rectangle (a circle when the radius is half of a square's side) inset from a w × h box,
    // as one path string: fewer objects per placeholder than a path of lines and arcs.
    function boxPath(w, h, r, inset) {
        const a = inset, b = w - inset, c = h - inset
        return "M" + (a + r) + "," + a + "H" + (b - r) + "A" + r + "," + r + " 0 0 1 " + b + "," + (a + r)
            + "V" + (c - r) + "A" + r + "," + r + " 0 0 1 " + (b - r) + "," + c
            + "H" + (a + r) + "A" + r + "," + r + " 0 0 1 " + a + "," + (c - r)
            + "V" + (a + r) + "A" + r + "," + r + " 0 0 1 " + (a + r) + "," + a + "Z"
    }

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
                PathSvg { path: root.boxPath(fill.width, fill.height, fill.cornerRadius, 0) }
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
                    PathSvg { path: root.boxPath(fill.width, fill.height, Math.max(0, fill.cornerRadius - 0.5), 0.5) }
                }
            }
        }
    }
}
