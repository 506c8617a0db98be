import QtQuick
import Orvantis.Ui

// One level of the ladder: its icon in its colour, its name over "Lv.n", the minimum XP and, when reached, the check.
Item {
    id: root

    property var level: ({})

    objectName: "communityLevelRow"
    implicitHeight: 48

    ZvIcon { x: 8; anchors.verticalCenter: parent.verticalCenter; icon: root.level.glyph; size: 14; color: root.level.color }
    Column {
        x: 32
        width: parent.width - x - minimum.width - 16
        anchors.verticalCenter: parent.verticalCenter
        ZvLabel { width: parent.width; elide: Text.ElideRight; text: root.level.name; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
        ZvLabel { text: root.level.level; textStyle: ZvText.xs(ZvTheme.textMuted) }
    }
    Column {
        id: minimum
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZvLabel { anchors.right: parent.right; text: root.level.minimum; textStyle: ZvText.xs(ZvTheme.textMuted) }
        ZvIcon {
            objectName: "communityLevelReached"
            visible: root.level.reached === true
            anchors.right: parent.right
            icon: ZvIcons.solid(0xF00C)
            size: 10
            color: "#FF059669"
        }
    }
}
