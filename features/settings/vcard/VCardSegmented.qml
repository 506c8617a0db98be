import QtQuick
import Orvantis.Ui

// A segmented choice: a grey tray of options, the current one raised; a tap reports the option's value.
Rectangle {
    id: root

    property var options: []
    property string current
    signal chosen(string value)

    implicitHeight: flow.implicitHeight + 8
    height: implicitHeight
    radius: 10
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF3F4F6"

    Flow {
        id: flow
        x: 4
        y: 4
        width: root.width - 8
        spacing: 2
        Repeater {
            model: root.options
            delegate: Rectangle {
                required property var modelData
                readonly property bool selected: modelData.value === root.current
                width: label.implicitWidth + 24
                height: label.implicitHeight + 12
                radius: 6
                color: selected ? ZvTheme.surface : "transparent"
                ZvLabel {
                    id: label
                    anchors.centerIn: parent
                    text: modelData.label
                    textStyle: ZvText.xs(parent.selected ? (ZvTheme.isDark ? "#FFA5B4FC" : "#FF4338CA") : (hover.hovered ? ZvTheme.textPrimary : ZvTheme.textSecondary), 500)
                }
                ZvHover { id: hover; anchors.fill: parent; focusRadius: 6; onTapped: root.chosen(modelData.value) }
            }
        }
    }
}
