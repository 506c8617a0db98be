import QtQuick
import QtQuick.Shapes

// Draws the brand logo (assets/brand/logo_sm.png): on the brand gradient, an open white ring
// with a bright dot in its gap, like a body on its orbit. Render it with the scene tool at 256 px
// wide; it saves itself next to this folder once drawn. The kit clips it to rounded corners.
Rectangle {
    id: root
    width: 256
    height: 256
    implicitHeight: 256

    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#6366F1" }
        GradientStop { position: 1; color: "#8B5CF6" }
    }
    // A diagonal light from the top left.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#26FFFFFF" }
            GradientStop { position: 0.6; color: "#00FFFFFF" }
            GradientStop { position: 1; color: "#1A1E0B4B" }
        }
    }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "white"
            strokeWidth: 30
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: 128; centerY: 132; radiusX: 72; radiusY: 72; startAngle: -20; sweepAngle: -290 }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: "#FDE68A"
            PathAngleArc { centerX: 128 + 72 * Math.cos(15 * Math.PI / 180); centerY: 132 + 72 * Math.sin(15 * Math.PI / 180); radiusX: 17; radiusY: 17; startAngle: 0; sweepAngle: 360 }
        }
    }

    Timer {
        interval: 200
        running: true
        onTriggered: root.grabToImage(function (result) {
            const target = Qt.resolvedUrl("../logo_sm.png").toString().replace("file://", "");
            console.log("saved", target, result.saveToFile(target));
        });
    }
}
