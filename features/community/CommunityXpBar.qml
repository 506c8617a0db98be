import QtQuick
import Orvantis.Ui

// A member's XP line and the bar of the progress toward the next level (texts and fill from the page's state).
Column {
    id: root

    property string leftText
    property string rightText
    property real fraction: 0

    spacing: 6

    Item {
        width: parent.width
        height: left.height
        ZvLabel {
            id: left
            width: parent.width - right.width - 8
            text: root.leftText
            elide: Text.ElideRight
            textStyle: ZvText.xs(ZvTheme.textSecondary, Font.Medium)
        }
        ZvLabel {
            id: right
            anchors.right: parent.right
            text: root.rightText
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
    Rectangle {
        objectName: "communityXpTrack"
        width: parent.width
        height: 8
        radius: 4
        color: ZvTheme.isDark ? "#FF374151" : "#FFE5E7EB"
        Rectangle {
            objectName: "communityXpFill"
            width: parent.width * Math.max(0, Math.min(1, root.fraction))
            height: parent.height
            radius: 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FF6366F1" }
                GradientStop { position: 1; color: "#FF8B5CF6" }
            }
        }
    }
}
