import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// A menu row: the icon in its colour and the label, tinted indigo while hovered. With a hint it is drawn at 45 %,
// ignores taps and shows the hint as its tooltip.
Rectangle {
    id: root

    property var icon: null
    property color iconColor: "#6366F1"
    property string label
    property var action: null
    property string hint
    readonly property bool active: typeof action === "function" && hint.length === 0

    implicitWidth: 150
    implicitHeight: 34
    radius: 6
    color: area.hovered && active ? (ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.15) : "#EEF2FF") : "transparent"
    opacity: hint.length > 0 ? 0.45 : 1

    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        ZvIcon { icon: root.icon; size: 13; color: root.iconColor; anchors.verticalCenter: parent.verticalCenter }
        ZvLabel { text: root.label; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium); anchors.verticalCenter: parent.verticalCenter }
    }
    ZvHover {
        id: area
        anchors.fill: parent
        active: root.active
        onTapped: root.action()
    }
    ZvTooltip { text: root.hint }
}
