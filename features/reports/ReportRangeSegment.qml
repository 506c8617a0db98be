import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The options in a bordered box with thin dividers: the current one filled with the accent gradient in white, a
// hovered one tinted indigo; a tap reports its value.
Rectangle {
    id: root

    property string value
    property var options: []
    signal chosen(string value)

    implicitWidth: row.implicitWidth + 2
    implicitHeight: 30
    radius: 8
    color: "transparent"
    border.color: ZvTheme.border
    clip: true

    Row {
        id: row
        x: 1
        y: 1
        height: parent.height - 2
        Repeater {
            model: root.options
            Item {
                id: option
                required property var modelData
                required property int index
                readonly property bool current: modelData.value === root.value
                width: label.implicitWidth + 20
                height: row.height
                // The accent gradient, top left to bottom right.
                ZvGradientBox {
                    objectName: "reportRangeFill_" + option.modelData.value
                    anchors.fill: parent
                    radius: 7
                    visible: option.current
                    gradient: ZvDashboardLists.brandGradient()
                }
                Rectangle { anchors.fill: parent; visible: !option.current && area.hovered; color: ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.15) : "#EEF2FF"; Behavior on opacity { NumberAnimation { duration: 150 } } }
                Rectangle { visible: option.index > 0; width: 1; height: parent.height; color: ZvTheme.border }
                ZvLabel {
                    id: label
                    anchors.centerIn: parent
                    text: option.modelData.label
                    textStyle: ZvText.xs(option.current ? "white" : (area.hovered ? "#4F46E5" : ZvTheme.textSecondary), Font.DemiBold)
                }
                ZvHover { id: area; objectName: "reportRange_" + option.modelData.value; anchors.fill: parent; onTapped: root.chosen(option.modelData.value) }
            }
        }
    }
}
