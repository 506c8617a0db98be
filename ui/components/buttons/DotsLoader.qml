import QtQuick
import Orvantis.Ui

// The four-dot loader of the glass screens: pink, orange, violet and cyan dots that swell and
// glow in turn, each 0.15 of the 1100 ms cycle behind the one before.
Item {
    id: root

    // Animated only while it can be seen: visible, in a window that is shown and not minimised.
    readonly property bool shown: visible && Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized

    property real dotSize: 7
    property real spacing: 4
    // The controller value, 0 to 1, repeating.
    property real phase: 0

    implicitWidth: 4 * dotSize + 3 * spacing
    implicitHeight: dotSize

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 1100
        loops: Animation.Infinite
        running: root.shown
    }

    Row {
        anchors.centerIn: parent
        spacing: root.spacing
        Repeater {
            model: 4
            Item {
                id: dot
                required property int index
                readonly property real level: ZvDots.glassLevel(root.phase, index)
                objectName: "glassDot" + index
                width: root.dotSize
                height: root.dotSize
                scale: 0.65 + 0.45 * level

                ZvBoxShadow {
                    anchors.fill: parent
                    anchors.margins: -extent
                    radius: root.dotSize / 2
                    blur: 10
                    spread: 1
                    color: Qt.alpha(ZvDots.glassColor(dot.index), 0.55 * dot.level)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: ZvDots.glassColor(dot.index)
                }
            }
        }
    }
}
