import QtQuick
import Orvantis.Ui

// A segmented choice: one equal-width option per (value, label) pair; the option of the current
// value is raised with an indigo label. A tap reports its value, also when already selected.
Rectangle {
    id: root

    property string value
    property var options: []

    signal picked(string value)

    implicitHeight: 28 + 6
    radius: ZvRadius.rLg
    color: ZvTheme.surfaceAlt
    border.width: 1
    border.color: ZvTheme.border

    Row {
        x: 3
        y: 3
        Repeater {
            model: root.options
            Item {
                id: option
                required property var modelData
                readonly property bool selected: modelData[0] === root.value
                objectName: "segment_" + modelData[0]
                width: (root.width - 6) / Math.max(1, root.options.length)
                height: 28
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 1
                    anchors.bottomMargin: -1
                    visible: option.selected && !ZvTheme.isDark
                    radius: ZvRadius.rMd
                    color: Qt.rgba(0, 0, 0, 0.05)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: ZvRadius.rMd
                    color: option.selected ? ZvTheme.surface : "transparent"
                    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                }
                ZvLabel {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: option.modelData[1]
                    textStyle: ZvText.xs(option.selected ? "#FF4F46E5" : (segHover.hovered ? ZvTheme.textPrimary : ZvTheme.textSecondary), 600)
                }
                ZvHover {
                    id: segHover
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onTapped: root.picked(option.modelData[0])
                }
            }
        }
    }
}
