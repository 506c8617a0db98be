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

    // A rounded rectangle (a circle when the radius is half of a square's side), inset from the box.
    component BoxPath: ShapePath {
        id: box

        property real inset: 0
        property real w: 0
        property real h: 0
        property real r: 0

        startX: box.inset + box.r
        startY: box.inset
        PathLine { x: box.w - box.inset - box.r; y: box.inset }
        PathArc { x: box.w - box.inset; y: box.inset + box.r; radiusX: box.r; radiusY: box.r }
        PathLine { x: box.w - box.inset; y: box.h - box.inset - box.r }
        PathArc { x: box.w - box.inset - box.r; y: box.h - box.inset; radiusX: box.r; radiusY: box.r }
        PathLine { x: box.inset + box.r; y: box.h - box.inset }
        PathArc { x: box.inset; y: box.h - box.inset - box.r; radiusX: box.r; radiusY: box.r }
        PathLine { x: box.inset; y: box.inset + box.r }
        PathArc { x: box.inset + box.r; y: box.inset; radiusX: box.r; radiusY: box.r }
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

            BoxPath {
                w: fill.width
                h: fill.height
                r: fill.cornerRadius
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
            }
            // The translucent form's 1 px white edge, inside the box.
            BoxPath {
                inset: 0.5
                w: fill.width
                h: fill.height
                r: Math.max(0, fill.cornerRadius - 0.5)
                fillColor: "transparent"
                strokeWidth: fill.translucent ? 1 : -1
                strokeColor: fill.translucent ? Qt.rgba(1, 1, 1, 46 / 255) : "transparent"
            }
        }
    }
}
