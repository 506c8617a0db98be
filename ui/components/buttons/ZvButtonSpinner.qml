import QtQuick
import QtQuick.Shapes
import Orvantis.Ui

// The small circular spinner of a loading button: an arc of stroke 2 that turns and breathes.
Item {
    id: root

    // Animated only while it can be seen: visible, in a window that is shown and not minimised.
    readonly property bool shown: visible && Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized

    property color color: "white"
    property real strokeWidth: 2
    property real sweep: 40

    implicitWidth: 14
    implicitHeight: 14

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: Math.max(0, (root.width - root.strokeWidth) / 2)
                radiusY: Math.max(0, (root.height - root.strokeWidth) / 2)
                startAngle: -90
                sweepAngle: root.sweep
            }
        }
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1400
        loops: Animation.Infinite
        running: root.shown && !ZvMotion.reduced
    }

    SequentialAnimation on sweep {
        loops: Animation.Infinite
        running: root.shown && !ZvMotion.reduced
        NumberAnimation { from: 40; to: 270; duration: 700; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 270; to: 40; duration: 700; easing.type: Easing.InOutCubic }
    }
}
