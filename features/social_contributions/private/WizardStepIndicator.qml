import QtQuick
import Orvantis.Ui

// The wizard's progress: one numbered dot per label joined by connectors; the steps before the current one green
// with a check, the current one teal, later ones grey; the labels spread underneath, each cut with an ellipsis.
Column {
    id: root

    property int current: 1
    property var labels: []
    readonly property int count: labels.length
    readonly property color neutral: ZvTheme.isDark ? ZvTheme.borderStrong : "#E5E7EB"
    readonly property real gap: count > 1 ? (width - count * 28) / (count - 1) : 0

    objectName: "scStepIndicator"
    spacing: 4

    Item {
        width: root.width
        height: 28
        Repeater {
            model: Math.max(0, root.count - 1)
            Rectangle {
                required property int index
                objectName: "scStepConnector"
                x: index * (28 + root.gap) + 28 + 6
                y: 13
                width: Math.max(0, root.gap - 12)
                height: 2
                color: index + 1 < root.current ? "#14B8A6" : root.neutral
            }
        }
        Repeater {
            model: root.count
            Rectangle {
                required property int index
                readonly property int step: index + 1
                objectName: "scStepDot"
                x: index * (28 + root.gap)
                width: 28
                height: 28
                radius: 14
                color: step < root.current ? "#10B981" : step === root.current ? "#0D9488" : root.neutral
                ZvIcon { visible: parent.step < root.current; anchors.centerIn: parent; icon: ZvIcons.solid(0xF00C); size: 11; color: "white" }
                ZvLabel {
                    visible: parent.step >= root.current
                    anchors.centerIn: parent
                    text: String(parent.step)
                    textStyle: ZvText.xs11(parent.step === root.current ? "white" : "#9CA3AF", Font.Bold)
                }
            }
        }
    }
    Row {
        width: root.width
        Repeater {
            model: root.labels
            ZvLabel {
                required property var modelData
                required property int index
                width: root.width / Math.max(1, root.count)
                horizontalAlignment: index === 0 ? Text.AlignLeft : index === root.count - 1 ? Text.AlignRight : Text.AlignHCenter
                text: modelData
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: ZvText.xxs(ZvTheme.textFaint)
            }
        }
    }
}
