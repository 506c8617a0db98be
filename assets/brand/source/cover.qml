import QtQuick
import QtQuick.Shapes

// Draws the cover image of the signed-out screens (assets/brand/auth_cover.jpg): an abstract
// violet composition of soft light, flowing bands and rings. Render it with the scene tool at
// 1400 px wide; it saves itself next to this folder once drawn.
Rectangle {
    id: root
    width: 1400
    height: 1400
    implicitHeight: 1400

    gradient: Gradient {
        orientation: Gradient.Vertical
        GradientStop { position: 0; color: "#2B0F5E" }
        GradientStop { position: 0.5; color: "#3A157A" }
        GradientStop { position: 1; color: "#160834" }
    }

    component Glow: Shape {
        id: glow
        property real r: 300
        property color tint: "#8B5CF6"
        width: 2 * r
        height: 2 * r
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: glow.r; centerY: glow.r; centerRadius: glow.r
                focalX: glow.r; focalY: glow.r
                GradientStop { position: 0; color: glow.tint }
                GradientStop { position: 1; color: "transparent" }
            }
            PathAngleArc { centerX: glow.r; centerY: glow.r; radiusX: glow.r; radiusY: glow.r; startAngle: 0; sweepAngle: 360 }
        }
    }

    component Band: Shape {
        id: band
        property real lift: 0
        property real thickness: 120
        property color from: "#7C3AED"
        property color to: "#EC4899"
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 1400; y2: 0
                GradientStop { position: 0; color: band.from }
                GradientStop { position: 1; color: band.to }
            }
            startX: -50; startY: 900 - band.lift
            PathCubic { x: 1450; y: 520 - band.lift; control1X: 420; control1Y: 560 - band.lift; control2X: 900; control2Y: 1080 - band.lift }
            PathLine { x: 1450; y: 520 - band.lift + band.thickness }
            PathCubic { x: -50; y: 900 - band.lift + band.thickness; control1X: 900; control1Y: 1080 - band.lift + band.thickness * 1.6; control2X: 420; control2Y: 560 - band.lift + band.thickness * 0.4 }
        }
    }

    component Ring: Shape {
        id: ring
        property real r: 200
        property real stroke: 2
        property color tint: "#33FFFFFF"
        width: 2 * r + stroke
        height: 2 * r + stroke
        ShapePath {
            strokeColor: ring.tint
            strokeWidth: ring.stroke
            fillColor: "transparent"
            PathAngleArc { centerX: ring.width / 2; centerY: ring.height / 2; radiusX: ring.r; radiusY: ring.r; startAngle: 0; sweepAngle: 360 }
        }
    }

    Glow { r: 620; tint: "#806D28D9"; x: -260; y: -240 }
    Glow { r: 520; tint: "#704F46E5"; x: 760; y: 120 }
    Glow { r: 420; tint: "#55EC4899"; x: 820; y: 820 }
    Glow { r: 360; tint: "#4406B6D4"; x: -120; y: 900 }
    Glow { r: 200; tint: "#66F97316"; x: 1040; y: 260 }

    Band { lift: 0; thickness: 150; from: "#557C3AED"; to: "#55EC4899" }
    Band { lift: 170; thickness: 90; from: "#406366F1"; to: "#408B5CF6" }
    Band { lift: -160; thickness: 60; from: "#3306B6D4"; to: "#337C3AED" }

    Ring { r: 380; stroke: 2; tint: "#30FFFFFF"; x: 820; y: -120 }
    Ring { r: 250; stroke: 1.5; tint: "#26FFFFFF"; x: 950; y: 10 }
    Ring { r: 520; stroke: 1; tint: "#1AFFFFFF"; x: -380; y: 700 }

    // A fine grid of points over the upper half, fading downward.
    Repeater {
        model: 26 * 14
        delegate: Rectangle {
            required property int index
            readonly property int col: index % 26
            readonly property int row: Math.floor(index / 26)
            x: 40 + col * 52
            y: 40 + row * 52
            width: 3
            height: 3
            radius: 1.5
            color: Qt.rgba(1, 1, 1, 0.10 * (1 - row / 14))
        }
    }

    Timer {
        interval: 200
        running: true
        onTriggered: root.grabToImage(function (result) {
            const target = Qt.resolvedUrl("../auth_cover.jpg").toString().replace("file://", "");
            console.log("saved", target, result.saveToFile(target));
        });
    }
}
