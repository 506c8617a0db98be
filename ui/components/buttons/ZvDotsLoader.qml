import QtQuick
import Orvantis.Ui

// The kit's loader: four glowing dots (sky, violet, fuchsia, orange) that pulse in turn, the
// peaks running from the first to the fourth dot, once every 1400 ms.
Item {
    id: root

    // Animated only while it can be seen: visible, in a window that is shown and not minimised.
    readonly property bool shown: visible && Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized

    property real dotSize: 12
    property real spacing: 7
    // The controller value, 0 to 1, repeating.
    property real phase: 0

    implicitWidth: 4 * (dotSize + spacing)
    implicitHeight: dotSize

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
        running: root.shown
    }

    Row {
        anchors.centerIn: parent
        Repeater {
            model: 4
            Item {
                id: slot
                required property int index
                readonly property real level: ZvDots.kitLevel(root.phase, index)
                objectName: "zvDot" + index
                width: root.dotSize + root.spacing
                height: root.dotSize

                Item {
                    anchors.centerIn: parent
                    width: root.dotSize
                    height: root.dotSize
                    scale: 0.8 + 0.4 * slot.level
                    opacity: 0.5 + 0.5 * slot.level

                    ZvBoxShadow {
                        anchors.fill: parent
                        anchors.margins: -extent
                        radius: root.dotSize / 2
                        blur: 12
                        color: Qt.alpha(ZvDots.kitColor(slot.index), 0.65)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: ZvDots.kitColor(slot.index)
                    }
                }
            }
        }
    }
}
