import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One of the two cards that choose how the terms are provided; the selected one has the accent
// border, a pale tint, a glow and the gradient icon.
Item {
    id: root

    property var icon
    property string title
    property string subtitle
    property bool selected: false

    signal tapped()

    implicitHeight: Math.max(40, texts.implicitHeight) + 28
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.title
    Accessible.checked: root.selected

    Rectangle {
        // The glow: the accent at 20 % one pixel outside the border.
        anchors.fill: parent
        anchors.margins: -1
        radius: 13
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(0x63 / 255, 0x66 / 255, 0xF1 / 255, 0.2)
        visible: root.selected
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.selected ? (ZvTheme.isDark ? Qt.rgba(0xEE / 255, 0xF2 / 255, 1, 0.08) : Qt.rgba(0xEE / 255, 0xF2 / 255, 1, 0.5)) : "transparent"
        border.width: 2
        border.color: root.selected ? "#FF6366F1" : (hover.hovered ? (ZvTheme.isDark ? ZvTheme.borderStrong : "#FFD1D5DB") : ZvTheme.border)
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
    Item {
        id: lead
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        SettingsGradientIcon {
            visible: root.selected
            size: 40
            iconSize: 16
            icon: root.icon
        }
        Rectangle {
            visible: !root.selected
            anchors.fill: parent
            radius: 12
            color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF3F4F6"
            ZvIcon { anchors.centerIn: parent; icon: root.icon; size: 16; color: "#FF9CA3AF" }
        }
    }
    Column {
        id: texts
        anchors.left: lead.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        ZvLabel {
            width: parent.width
            text: root.title
            textStyle: ZvText.sm(root.selected ? (ZvTheme.isDark ? "#FFA5B4FC" : "#FF4338CA") : ZvTheme.textPrimary, 600)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        ZvLabel {
            width: parent.width
            text: root.subtitle
            textStyle: ZvText.xs(root.selected ? "#FF6366F1" : ZvTheme.textMuted)
            wrapMode: Text.Wrap
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onTapped: root.tapped()
    }
}
