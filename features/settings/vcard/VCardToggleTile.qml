import QtQuick
import Orvantis.Ui

// A display toggle: title and description with a small switch; a tap anywhere asks for the opposite value.
Rectangle {
    id: root

    property string title
    property string description
    property bool value: false
    signal toggled()

    height: 60
    radius: 10
    color: ZvTheme.surface
    border.width: 1
    border.color: hover.hovered ? (ZvTheme.isDark ? Qt.rgba(0.388, 0.4, 0.945, 0.4) : "#FFC7D2FE") : ZvTheme.border

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: knobTrack.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        ZvLabel { width: parent.width; text: root.title; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 500) }
        ZvLabel { width: parent.width; text: root.description; elide: Text.ElideRight; textStyle: ZvText.xs(ZvTheme.textMuted) }
    }
    Rectangle {
        id: knobTrack
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 20
        radius: 10
        color: root.value ? "#FF6366F1" : (ZvTheme.isDark ? ZvTheme.borderStrong : "#FFE5E7EB")
        Rectangle {
            x: root.value ? parent.width - width - 2 : 2
            y: 2
            width: 16
            height: 16
            radius: 8
            color: "white"
            Behavior on x { NumberAnimation { duration: 150 } }
        }
    }
    ZvHover { id: hover; anchors.fill: parent; focusRadius: 10; onTapped: root.toggled() }
}
