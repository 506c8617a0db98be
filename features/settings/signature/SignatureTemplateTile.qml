import QtQuick
import Orvantis.Ui

// One template of the picker: label and description; the selected one is tinted with an indigo
// border. A tap always reports, also on the selected tile.
Rectangle {
    id: root

    property string label
    property string description
    property bool selected: false

    signal tapped()

    implicitHeight: texts.implicitHeight + 20
    radius: ZvRadius.rLg
    color: selected ? (ZvTheme.isDark ? Qt.rgba(0xEE / 255, 0xF2 / 255, 1, 0.12) : "#FFEEF2FF") : ZvTheme.surface
    border.width: selected ? 2 : 1
    border.color: selected ? "#FF6366F1" : (hover.hovered ? "#FFC7D2FE" : ZvTheme.border)
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.label
    Accessible.checked: root.selected

    Column {
        id: texts
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 2
        ZvLabel { width: parent.width; text: root.label; textStyle: ZvText.xs(root.selected ? (ZvTheme.isDark ? "#FFA5B4FC" : "#FF4338CA") : ZvTheme.textPrimary, 600); elide: Text.ElideRight }
        ZvLabel {
            width: parent.width
            text: root.description
            textStyle: ZvText.sans(ZvTheme.textMuted, 10)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onTapped: root.tapped()
    }
}
