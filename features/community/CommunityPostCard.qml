import QtQuick
import Orvantis.Ui
import Orvantis.Community

// One post of a topic: its author, the solution pill, badges and age, its text, the like, "Répondre" and the solution
// mark, then its replies one level deep without actions. The author's name raises authorTapped with the profile's path.
Item {
    id: root

    property var post: ({})
    property bool replyShown: false
    property bool solutionShown: false
    property bool marking: false

    signal replyTapped()
    signal markTapped(int postId)
    signal authorTapped(string path)

    objectName: "communityPostCard"
    implicitHeight: card.implicitHeight

    ZvCard {
        id: card
        width: parent.width

    Item {
        width: parent.width
        height: body.height

        CommunityAvatar { size: 36; displayName: root.post.authorName || ""; avatarUrl: root.post.authorAvatar || "" }
        Column {
            id: body
            x: 48
            width: parent.width - 48
            spacing: 8

            Item {
                width: parent.width
                height: Math.max(head.height, age.height)
                Flow {
                    id: head
                    width: parent.width - age.width - 8
                    spacing: 6
                    CommunityLink {
                        visible: root.post.hasAuthor === true
                        label: root.post.authorName || ""
                        path: root.post.authorPath || ""
                        textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
                        onActivated: (path) => root.authorTapped(path)
                    }
                    CommunityPill {
                        objectName: "communitySolutionPill"
                        visible: root.post.solution === true
                        text: qsTr("Solution")
                        pillIcon: ZvIcons.solid(0xF560)
                        fontSize: 11
                        tone: CommunityLooks.tone("#FFECFDF5", "#FF047857", ZvTheme.isDark)
                    }
                    Repeater {
                        model: root.post.badges || []
                        delegate: CommunityBadgeChip { required property var modelData; badge: modelData; showName: false; small: true }
                    }
                }
                CommunityMeta { id: age; anchors.right: parent.right; metaIcon: ZvIcons.regular(0xF017); text: root.post.age || ""; size: 11 }
            }
            CommunityRichText { width: parent.width; plain: root.post.text || "" }
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
            Flow {
                width: parent.width
                spacing: 16
                CommunityLikeButton { likeableType: "forum_post"; likeableId: root.post.id || 0; count: root.post.likes || 0; liked: root.post.liked === true }
                CommunityLink {
                    objectName: "communityPostReply"
                    visible: root.replyShown
                    height: 22
                    label: qsTr("Répondre")
                    linkIcon: ZvIcons.solid(0xF3E5)
                    tappable: true
                    onActivated: root.replyTapped()
                }
                CommunityLink {
                    objectName: "communityMarkSolution"
                    visible: root.solutionShown && root.post.solution !== true
                    enabled: !root.marking
                    height: 22
                    label: qsTr("Marquer comme solution")
                    linkIcon: ZvIcons.regular(0xF058)
                    tappable: true
                    onActivated: root.markTapped(root.post.id)
                }
            }
            Repeater {
                model: root.post.replies || []
                delegate: Item {
                    required property var modelData
                    width: body.width
                    height: replyColumn.height + 8
                    Rectangle { width: 2; height: parent.height; color: ZvTheme.border }
                    Column {
                        id: replyColumn
                        x: 14
                        y: 4
                        width: parent.width - 14
                        spacing: 4
                        Row {
                            spacing: 8
                            CommunityAvatar { size: 24; muted: true; displayName: modelData.authorName; avatarUrl: modelData.authorAvatar }
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.authorName; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold) }
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.age; textStyle: ZvText.xs(ZvTheme.textFaint) }
                        }
                        CommunityRichText { width: parent.width; plain: modelData.text; textStyle: ZvText.xs(ZvTheme.textSecondary).withSize(13) }
                    }
                }
            }
        }
    }
    }
    Rectangle {
        visible: root.post.solution === true
        anchors.fill: card
        radius: 20
        color: "transparent"
        border.color: "#FF6EE7B7"
        border.width: 2
    }
}
