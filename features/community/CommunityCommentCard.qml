import QtQuick
import Orvantis.Ui
import Orvantis.Community

// A comment with its replies one level deep; the team's answer highlighted when the row says so (communityCommentRow).
Column {
    id: root

    property var comment: ({})
    readonly property bool highlighted: root.comment.official === true

    objectName: "communityCommentCard"
    spacing: 8

    Rectangle {
        objectName: "communityCommentBox"
        width: parent.width
        height: commentRow.height + 24
        radius: 12
        color: root.highlighted ? (ZvTheme.isDark ? Qt.rgba(0.31, 0.27, 0.9, 0.16) : "#FFEEF2FF") : ZvTheme.surface
        border.color: root.highlighted ? "#FF6366F1" : ZvTheme.border
        Item {
            id: commentRow
            x: 12
            y: 12
            width: parent.width - 24
            height: Math.max(32, commentColumn.height)
            CommunityAvatar { size: 32; displayName: root.comment.authorName || ""; avatarUrl: root.comment.authorAvatar || "" }
            Column {
                id: commentColumn
                x: 42
                width: parent.width - 42
                spacing: 4
                Flow {
                    width: parent.width
                    spacing: 8
                    ZvLabel { text: root.comment.authorName || ""; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                    CommunityPill {
                        objectName: "communityOfficialPill"
                        visible: root.highlighted
                        text: qsTr("Réponse officielle")
                        pillIcon: ZvIcons.solid(0xF3ED)
                        fontSize: 11
                        tone: CommunityLooks.tone("#FFE0E7FF", "#FF4338CA", ZvTheme.isDark)
                    }
                    ZvLabel { text: root.comment.age || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
                CommunityRichText { width: parent.width; plain: root.comment.text || "" }
            }
        }
    }

    Column {
        visible: (root.comment.replies || []).length > 0
        x: 24
        width: parent.width - 24
        spacing: 8
        Repeater {
            model: root.comment.replies || []
            delegate: Item {
                id: replyItem
                required property var modelData
                width: parent ? parent.width : 0
                height: Math.max(28, replyColumn.height) + 8
                Rectangle { width: 2; height: parent.height; color: ZvTheme.border }
                CommunityAvatar { x: 12; y: 4; size: 28; displayName: replyItem.modelData.authorName || ""; avatarUrl: replyItem.modelData.authorAvatar || "" }
                Column {
                    id: replyColumn
                    x: 48
                    y: 4
                    width: parent.width - 48
                    spacing: 2
                    Item {
                        width: parent.width
                        height: replyName.height
                        ZvLabel { id: replyName; width: parent.width - replyAge.width - 8; elide: Text.ElideRight; text: replyItem.modelData.authorName || ""; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Medium) }
                        ZvLabel { id: replyAge; anchors.right: parent.right; text: replyItem.modelData.age || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                    ZvLabel { width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText; text: replyItem.modelData.text || ""; textStyle: ZvText.sm(ZvTheme.textSecondary) }
                }
            }
        }
    }
}
