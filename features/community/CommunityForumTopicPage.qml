import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/forum/topic/<id>": the breadcrumb, the topic card, one page of posts, the pager and the composer (or
// the locked notice).
OpsPage {
    id: root

    property string routeId
    readonly property alias pageState: topicState

    objectName: "communityForumTopicPage"

    CommunityForumTopicState {
        id: topicState
        objectName: "communityForumTopicState"
        routeId: root.routeId
        context: AppServices.pageContext
        onReplyFinished: (posted) => { if (composerLoader.item) composerLoader.item.finish(posted) }
    }

    function scrollToEnd() {
        scrollAnimation.to = Math.max(0, root.flickable.contentHeight - root.flickable.height);
        scrollAnimation.restart();
    }
    NumberAnimation { id: scrollAnimation; target: root.flickable; property: "contentY"; duration: 300; easing.type: Easing.OutCubic }

    CommunityLoading { visible: topicState.loading; width: parent.width; lines: 8 }
    Loader {
        active: !topicState.loading && topicState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: topicState.failure; message: topicState.error; onRetryRequested: topicState.load(); onCommunityRequested: topicState.go("/community") }
    }

    Column {
        visible: !topicState.loading && !topicState.hasError
        width: parent.width
        spacing: 16

        Flow {
            objectName: "communityBreadcrumb"
            width: parent.width
            spacing: 8
            CommunityLink { objectName: "communityBreadcrumbForum"; label: qsTr("Forum"); linkIcon: ZvIcons.regular(0xF086); path: "/community/forum"; onActivated: (path) => topicState.go(path) }
            ZvIcon { icon: ZvIcons.solid(0xF054); size: 9; color: ZvTheme.textFaint; y: 4 }
            CommunityLink {
                onActivated: (path) => topicState.go(path)
                visible: topicState.topic.hasCategory === true
                label: topicState.topic.categoryName || ""
                path: topicState.topic.categoryPath || ""
            }
            ZvIcon { visible: topicState.topic.hasCategory === true; icon: ZvIcons.solid(0xF054); size: 9; color: ZvTheme.textFaint; y: 4 }
            ZvLabel { width: Math.min(implicitWidth, 200); elide: Text.ElideRight; text: topicState.topic.title || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }

        ZvCard {
            objectName: "communityTopicCard"
            width: parent.width
            Column {
                width: parent.width
                spacing: 12
                Item {
                    width: parent.width
                    height: headColumn.height
                    CommunityAvatar { size: 40; displayName: topicState.topic.authorName || ""; avatarUrl: topicState.topic.authorAvatar || "" }
                    Column {
                        id: headColumn
                        x: 52
                        width: parent.width - 52
                        spacing: 6
                        Flow {
                            visible: topicState.topic.pinned === true || topicState.topic.locked === true || topicState.topic.resolved === true
                            width: parent.width
                            spacing: 6
                            CommunityPill { visible: topicState.topic.pinned === true; text: qsTr("Épinglé"); pillIcon: ZvIcons.solid(0xF08D); fontSize: 11; tone: CommunityLooks.tone("#FFFFFBEB", "#FFB45309", ZvTheme.isDark) }
                            CommunityPill { visible: topicState.topic.locked === true; text: qsTr("Verrouillé"); pillIcon: ZvIcons.solid(0xF023); fontSize: 11; tone: CommunityLooks.tone("#FFFEF2F2", "#FFDC2626", ZvTheme.isDark) }
                            CommunityPill { visible: topicState.topic.resolved === true; text: qsTr("Résolu"); pillIcon: ZvIcons.regular(0xF058); fontSize: 11; tone: CommunityLooks.tone("#FFECFDF5", "#FF047857", ZvTheme.isDark) }
                        }
                        ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: topicState.topic.title || ""; textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold) }
                        Flow {
                            width: parent.width
                            spacing: 0
                            CommunityLink { visible: topicState.topic.hasAuthor === true; label: topicState.topic.authorName || ""; linkIcon: ZvIcons.regular(0xF007); path: topicState.topic.authorPath || ""; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Medium); onActivated: (path) => topicState.go(path) }
                            ZvLabel { visible: topicState.topic.hasAuthor === true; text: "  ·  "; textStyle: ZvText.xs(ZvTheme.textFaint) }
                            CommunityMeta { metaIcon: ZvIcons.regular(0xF017); text: topicState.topic.age || ""; size: 12 }
                            ZvLabel { text: "  ·  "; textStyle: ZvText.xs(ZvTheme.textFaint) }
                            CommunityMeta { metaIcon: ZvIcons.regular(0xF06E); text: topicState.topic.views || ""; size: 12 }
                            ZvLabel { text: "  ·  "; textStyle: ZvText.xs(ZvTheme.textFaint) }
                            CommunityMeta { metaIcon: ZvIcons.regular(0xF075); text: topicState.topic.replies || ""; size: 12 }
                        }
                        Flow {
                            visible: (topicState.topic.badges || []).length > 0
                            width: parent.width
                            spacing: 6
                            Repeater {
                                model: topicState.topic.badges || []
                                delegate: CommunityBadgeChip { required property var modelData; badge: modelData; showName: true; small: true }
                            }
                        }
                    }
                }
                CommunityRichText { width: parent.width; plain: topicState.topic.text || "" }
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                Row {
                    spacing: 12
                    CommunityLikeButton {
                        objectName: "communityTopicLike"
                        likeableType: "forum_topic"
                        likeableId: topicState.topic.id || 0
                        count: topicState.topic.likes || 0
                        liked: topicState.topic.liked === true
                    }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: "|"; textStyle: ZvText.sm(ZvTheme.textFaint) }
                    CommunityMeta { anchors.verticalCenter: parent.verticalCenter; metaIcon: ZvIcons.regular(0xF086); text: topicState.topic.repliesText || ""; size: 13 }
                }
            }
        }

        Repeater {
            model: topicState.posts
            delegate: CommunityPostCard {
                required property var modelData
                onAuthorTapped: (path) => topicState.go(path)
                width: parent ? parent.width : 0
                post: modelData
                replyShown: topicState.replyAllowed
                solutionShown: topicState.author
                marking: topicState.marking
                onReplyTapped: root.scrollToEnd()
                onMarkTapped: (postId) => topicState.markSolution(postId)
            }
        }

        CommunityPager {
            width: parent.width
            current: topicState.page
            last: topicState.pageCount
            onPageChosen: (page) => topicState.page = page
        }

        Loader {
            id: composerLoader
            active: topicState.replyAllowed
            visible: active
            width: parent.width
            sourceComponent: CommunityComposer {
                title: qsTr("Répondre")
                titleIcon: ZvIcons.solid(0xF3E5)
                placeholder: qsTr("Markdown supporté : **gras**, *italique*, `code`, > citation")
                submitLabel: qsTr("Répondre")
                minLines: 5
                maxLength: 10000
                onSubmitted: (text) => topicState.reply(text)
            }
        }
        Rectangle {
            objectName: "communityLockedNotice"
            visible: !topicState.replyAllowed && topicState.locked
            width: parent.width
            height: 56
            radius: 16
            color: ZvTheme.surfaceAlt
            border.color: ZvTheme.border
            Row {
                anchors.centerIn: parent
                spacing: 8
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF023); size: 13; color: ZvTheme.textMuted }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Ce sujet est verrouillé."); textStyle: ZvText.sm(ZvTheme.textMuted) }
            }
        }
    }
}
