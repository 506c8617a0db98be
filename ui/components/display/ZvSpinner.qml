import QtQuick
import QtQuick.Shapes
import Orvantis.Ui

// A circular progress indicator: an arc that turns while it grows and shrinks.
Item {
    id: root

    // Animated only while it can be seen: visible, in a window that is shown and not minimised.
    readonly property bool shown: visible && Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized

    property real size: 24
    property color color: "#FF4F46E5"
    property real strokeWidth: 2.5

    property real sweep: 40

    implicitWidth: size
    implicitHeight: size

    Shape {
        id: shape
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: Math.max(0, (root.size - root.strokeWidth) / 2)
                radiusY: radiusX
                startAngle: -90
                sweepAngle: root.sweep
            }
        }

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 1400
            loops: Animation.Infinite
            running: root.shown
        }
    }

    SequentialAnimation on sweep {
        loops: Animation.Infinite
        running: root.shown
        NumberAnimation { from: 40; to: 270; duration: 700; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 270; to: 40; duration: 700; easing.type: Easing.InOutCubic }
    }
}
