import QtQuick
import Orvantis.Ui

// One selectable result row: the title over the subtitle (left out when empty), tinted in the accent colour with a
// check at the right end when selected, the hover fill otherwise; a line separates the rows.
Rectangle {
    id: root

    property bool selected: false
    property color accent: "#0D9488"
    property string title
    property string subtitle
    signal tapped

    height: 48
    color: selected ? Qt.rgba(accent.r, accent.g, accent.b, 0.1) : (hover.hovered ? ZvTheme.hover : "transparent")

    Rectangle { width: parent.width; height: 1; color: ZvTheme.border; anchors.bottom: parent.bottom }
    ZvHover { id: hover; anchors.fill: parent; onTapped: root.tapped() }
    Column {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 48
        ZvLabel { width: parent.width; text: root.title; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary) }
        ZvLabel {
            visible: root.subtitle.length > 0
            width: parent.width
            text: root.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            textStyle: ZvText.xs(ZvTheme.textFaint)
        }
    }
    ZvIcon {
        visible: root.selected
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        icon: ZvIcons.solid(0xF00C)
        size: 12
        color: root.accent
    }
}
