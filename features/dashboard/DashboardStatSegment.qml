import QtQuick
import Orvantis.Ui

// A switch of equal-width options (icon above label) in a rounded grey track; the option equal to
// `selected` is raised on the card colour. A tap on another option emits chosen(value).
Rectangle {
    id: root

    // [{value, icon, label}]
    property var options: []
    property string selected

    signal chosen(string value)

    implicitWidth: 280
    implicitHeight: 56
    radius: 12
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"
    border.color: ZvTheme.border

    Row {
        anchors.fill: parent
        anchors.margins: 3
        Repeater {
            model: root.options
            Rectangle {
                id: option
                required property var modelData
                required property int index
                readonly property bool current: modelData.value === root.selected
                objectName: "segmentOption_" + modelData.value
                width: (root.width - 6) / Math.max(1, root.options.length)
                height: parent.height
                radius: 10
                color: current ? ZvTheme.surface : "transparent"
                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                ZvBoxShadow {
                    visible: option.current
                    anchors.fill: parent
                    anchors.margins: -extent
                    color: Qt.rgba(0, 0, 0, 0.08)
                    offsetY: 1
                    blur: 4
                    radius: 10
                    z: -1
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    spacing: 3
                    ZvIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        icon: option.modelData.icon
                        size: 14
                        color: option.current ? "#5902A9" : (area.hovered ? ZvTheme.textSecondary : ZvTheme.textFaint)
                        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                    }
                    ZvLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: option.modelData.label
                        textStyle: ZvText.sans(option.current ? ZvTheme.textPrimary : ZvTheme.textMuted, 11, option.current ? 600 : 500)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                ZvHover {
                    id: area
                    anchors.fill: parent
                    onTapped: if (!option.current) root.chosen(option.modelData.value)
                }
            }
        }
    }
}
