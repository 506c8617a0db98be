import QtQuick
import Orvantis.Ui

// The three steps of a wizard: numbered dots joined by two connectors, the labels spread underneath.
// Dots before the current one are green, the current one in the accent colour, later ones neutral.
Column {
    id: root

    property int current: 1
    property var labels: []
    property color accent: "#4F46E5"
    readonly property color neutral: ZvTheme.isDark ? ZvTheme.borderStrong : "#E5E7EB"

    objectName: "schedStepIndicator"
    spacing: 4

    function dotColor(n) {
        return n < current ? "#10B981" : n === current ? accent : neutral;
    }

    Item {
        width: root.width
        height: 28
        Repeater {
            model: 2
            Rectangle {
                required property int index
                objectName: "schedStepConnector" + (index + 1)
                x: (index === 0 ? 28 : root.width / 2 + 14) + 8
                width: Math.max(0, (root.width - 3 * 28) / 2 - 16)
                y: 13
                height: 2
                color: root.current >= index + 2 ? root.accent : root.neutral
                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            }
        }
        Repeater {
            model: 3
            Rectangle {
                required property int index
                readonly property int step: index + 1
                objectName: "schedStepDot" + step
                x: index === 0 ? 0 : index === 1 ? (root.width - 28) / 2 : root.width - 28
                width: 28
                height: 28
                radius: 14
                color: root.dotColor(step)
                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                ZvLabel {
                    anchors.centerIn: parent
                    text: String(parent.step)
                    textStyle: ZvText.xs11(parent.step <= root.current ? "white" : "#9CA3AF", Font.Bold)
                }
            }
        }
    }
    Item {
        width: root.width
        height: childrenRect.height
        Repeater {
            model: root.labels
            ZvLabel {
                required property var modelData
                required property int index
                readonly property int last: root.labels.length - 1
                objectName: "schedStepLabel"
                x: last <= 0 ? 0 : index === last ? root.width - width : index === 0 ? 0 : (root.width - width) * index / last
                text: modelData
                textStyle: ZvText.xxs(ZvTheme.textMuted)
            }
        }
    }
}
