import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// A post of the feed (communityFeedPostCard): the author line, the type pill, the text, the pictures, the like and
// comment counts and, when the post has comments, a preview of the first two with "Voir tout" past two. A tap on the
// author, the comments or "Voir tout" raises openRequested with the author's profile or the post's page; one on a
// picture raises pictureRequested with its address.
Item {
    id: root

    property var post: ({})
    property bool full: false

    signal openRequested(string path)
    signal pictureRequested(string address)

    objectName: "communityFeedPostCard"
    implicitHeight: card.height + (pinnedPill.visible ? 10 : 0)

    CommunityPostPreviewState {
        id: preview
        objectName: "communityPostPreview"
        postId: root.full ? 0 : (root.post.id || 0)
        commentsCount: root.full ? 0 : (root.post.comments || 0)
        context: AppServices.pageContext
    }

    ZvCard {
        id: card
        y: pinnedPill.visible ? 10 : 0
        width: parent.width
        Item {
            width: parent.width
            height: body.height
            CommunityAvatar { size: 40; displayName: root.post.authorName || ""; avatarUrl: root.post.authorAvatar || "" }
            Column {
                id: body
                x: 52
                width: parent.width - 52
                spacing: 10
                Flow {
                    width: parent.width
                    spacing: 6
                    ZvLabel {
                        visible: root.post.hasAuthor === true
                        text: root.post.authorName || ""
                        textStyle: ZvText.sm(authorArea.hovered ? "#FF4F46E5" : ZvTheme.textPrimary, Font.Medium)
                        ZvHover {
                            id: authorArea
                            anchors.fill: parent
                            onTapped: root.openRequested(root.post.authorPath)
                        }
                    }
                    ZvLabel { text: "· " + (root.post.age || ""); textStyle: ZvText.sm(ZvTheme.textMuted) }
                }
                CommunityPill {
                    objectName: "communityFeedTypePill"
                    visible: !root.full && root.post.typeShown === true
                    text: root.post.typeLabel || ""
                    fontSize: 11
                    tone: CommunityLooks.feedTypeTone(root.post.type || "", ZvTheme.isDark)
                }
                CommunityRichText { width: parent.width; plain: root.post.text || "" }
                CommunityMediaGrid { visible: (root.post.media || []).length > 0; width: parent.width; items: root.post.media || []; onOpenRequested: (address) => root.pictureRequested(address) }
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                Row {
                    spacing: 16
                    CommunityLikeButton {
                        likeableType: "feed_post"
                        likeableId: root.post.id || 0
                        count: root.post.likes || 0
                        liked: root.post.liked === true
                    }
                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: commentsMeta.implicitWidth
                        height: commentsMeta.implicitHeight
                        CommunityMeta {
                            id: commentsMeta
                            objectName: "communityFeedComments"
                            metaIcon: ZvIcons.regular(0xF075)
                            text: String(root.post.comments || 0)
                            size: 13
                            color: !root.full && commentsArea.hovered ? "#FF4F46E5" : ZvTheme.textMuted
                        }
                        ZvHover {
                            id: commentsArea
                            enabled: !root.full
                            anchors.fill: parent
                            cursorShape: root.full ? Qt.ArrowCursor : Qt.PointingHandCursor
                            onTapped: root.openRequested(root.post.path)
                        }
                    }
                }
                Item {
                    objectName: "communityFeedPreview"
                    visible: !root.full && preview.lines.length > 0
                    width: parent.width
                    height: visible ? previewColumn.height : 0
                    Rectangle { width: 2; height: parent.height; color: ZvTheme.border }
                    Column {
                        id: previewColumn
                        x: 12
                        width: parent.width - 12
                        spacing: 6
                        Repeater {
                            model: preview.lines
                            delegate: Text {
                                required property var modelData
                                width: parent ? parent.width : 0
                                wrapMode: Text.WordWrap
                                textFormat: Text.StyledText
                                font.pixelSize: 13
                                color: ZvTheme.textSecondary
                                text: modelData.rich
                            }
                        }
                        CommunityLink {
                            objectName: "communityFeedSeeAll"
                            visible: preview.moreText.length > 0
                            label: preview.moreText
                            path: root.post.path || ""
                            textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Medium)
                            onActivated: (path) => root.openRequested(path)
                        }
                    }
                }
            }
        }
    }
    CommunityPill {
        id: pinnedPill
        objectName: "communityPinnedPill"
        visible: !root.full && root.post.pinned === true
        x: 12
        z: 2
        text: qsTr("Épinglé")
        pillIcon: ZvIcons.solid(0xF08D)
        fontSize: 11
        tone: CommunityLooks.tone("#FFFEF3C7", "#FFB45309", ZvTheme.isDark)
    }
}
