import QtQuick
import QtQuick.Window
import Orvantis.Ui

// A pill button of a list page's tool band: icon, label (hidden for a compact button below 900),
// a count badge, a menu chevron. Selected: brand colours. Compact: 28 high, no border.
Rectangle {
    id: root

    property string label
    property var icon: null
    signal clicked()
    property bool chevron: false
    property bool selected: false
    property int count: 0
    property color hoverColor: ZvTheme.textPrimary
    property bool compact: false
    readonly property real windowWidth: Window.width > 0 ? Window.width : 1280
    readonly property bool showsLabel: label.length > 0 && !(compact && windowWidth < 900)
    readonly property bool hovered: hover.hovered
    readonly property color foreground: selected ? "white" : hovered ? hoverColor : ZvTheme.textSecondary

    implicitHeight: compact ? 28 : 32
    implicitWidth: row.implicitWidth + (compact ? 16 : 24)
    radius: height / 2
    color: selected ? "#3A0F65" : hovered ? (compact ? (ZvTheme.isDark ? ZvTheme.hover : "#F3F4F6") : ZvTheme.hover) : compact ? "transparent" : ZvTheme.surface
    border.width: compact ? 0 : 1
    border.color: selected ? "#3A0F65" : ZvTheme.border

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 13; color: root.foreground; visible: root.icon !== null }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsLabel
            text: qsTr(root.label)
            textStyle: ZvText.s13(root.foreground, 500)
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.count > 0
            width: Math.max(18, countText.implicitWidth + 10)
            height: 18
            radius: 9
            color: root.selected ? Qt.rgba(1, 1, 1, 0.25) : "#3A0F65"
            ZvLabel { id: countText; anchors.centerIn: parent; text: root.count; textStyle: ZvText.tiny("white", 700) }
        }
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; visible: root.chevron; icon: ZvIcons.solid(0xF078); size: 9; color: root.foreground }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        onTapped: root.clicked()
    }
}
