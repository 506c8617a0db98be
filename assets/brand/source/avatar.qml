import QtQuick
import QtQuick.Shapes

// Draws the support assistant's picture (assets/brand/avatar_kelo.jpg): an illustrated head and
// shoulders on a soft violet ground. Render it with the scene tool at 160 px wide; it saves itself
// next to this folder once drawn. The support panel clips it to a circle.
Rectangle {
    id: root
    width: 160
    height: 160
    implicitHeight: 160

    gradient: Gradient {
        GradientStop { position: 0; color: "#C4B5FD" }
        GradientStop { position: 1; color: "#7C3AED" }
    }

    Shape {
        anchors.fill: parent
        // Shoulders.
        ShapePath {
            strokeWidth: -1
            fillColor: "#312E81"
            startX: 22; startY: 160
            PathCubic { x: 80; y: 104; control1X: 24; control1Y: 122; control2X: 50; control2Y: 104 }
            PathCubic { x: 138; y: 160; control1X: 110; control1Y: 104; control2X: 136; control2Y: 122 }
        }
        // Collar.
        ShapePath {
            strokeWidth: -1
            fillColor: "#F5D0B5"
            startX: 66; startY: 106
            PathLine { x: 80; y: 126 }
            PathLine { x: 94; y: 106 }
        }
        // Hair behind the head.
        ShapePath {
            strokeWidth: -1
            fillColor: "#3B2314"
            PathAngleArc { centerX: 80; centerY: 66; radiusX: 33; radiusY: 35; startAngle: 180; sweepAngle: 180 }
        }
        // Face.
        ShapePath {
            strokeWidth: -1
            fillColor: "#F5D0B5"
            PathAngleArc { centerX: 80; centerY: 72; radiusX: 27; radiusY: 31; startAngle: 0; sweepAngle: 360 }
        }
        // Fringe.
        ShapePath {
            strokeWidth: -1
            fillColor: "#3B2314"
            startX: 52; startY: 66
            PathCubic { x: 108; y: 62; control1X: 58; control1Y: 38; control2X: 100; control2Y: 36 }
            PathCubic { x: 52; y: 66; control1X: 92; control1Y: 52; control2X: 66; control2Y: 52 }
        }
        // Smile.
        ShapePath {
            strokeColor: "#9A5B3C"
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: 80; centerY: 80; radiusX: 9; radiusY: 7; startAngle: 20; sweepAngle: 140 }
        }
    }
    // Eyes.
    Repeater {
        model: [70, 90]
        Rectangle {
            required property int modelData
            x: modelData - 3
            y: 68
            width: 6
            height: 6
            radius: 3
            color: "#2A1A10"
        }
    }

    Timer {
        interval: 200
        running: true
        onTriggered: root.grabToImage(function (result) {
            const target = Qt.resolvedUrl("../avatar_kelo.jpg").toString().replace("file://", "");
            console.log("saved", target, result.saveToFile(target));
        });
    }
}
