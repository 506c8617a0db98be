import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One code format of the wallet card, highlighted with a check mark when it is the stored one; it
// does not react to taps (the format is chosen on the web).
Rectangle {
    id: root

    property string label
    property var icon: null
    property bool selected: false

    implicitHeight: 56
    height: implicitHeight
    radius: 12
    color: selected ? (ZvTheme.isDark ? "#226366F1" : "#FFEEF2FF") : ZvTheme.surface
    border.width: selected ? 2 : 1
    border.color: selected ? "#FF6366F1" : ZvTheme.border

    ZvIcon { id: glyph; x: 14; anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 18; color: root.selected ? "#FF6366F1" : ZvTheme.textMuted }
    ZvLabel {
        anchors.left: glyph.right
        anchors.leftMargin: 10
        anchors.right: check.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: root.label
        textStyle: ZvText.sm(ZvTheme.textPrimary, root.selected ? 600 : 500)
    }
    ZvIcon {
        id: check
        objectName: "walletCodeCheck"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: root.selected
        icon: ZvIcons.solid(0xF058)
        size: 16
        color: "#FF6366F1"
    }
}
