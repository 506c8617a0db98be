import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/feed": the composer for members, the pinned posts, the other posts of the page and the pager.
OpsPage {
    id: root

    readonly property alias pageState: feedState

    objectName: "communityFeedIndexPage"

    CommunityFeedState {
        id: feedState
        objectName: "communityFeedState"
        context: AppServices.pageContext
        onPublishFinished: (published) => { if (composerLoader.item) composerLoader.item.finish(published) }
    }

    CommunityHeader {
        onBackRequested: (path) => feedState.go(path)
        width: parent.width
        title: qsTr("Feed Social")
        subtitle: qsTr("Dernières publications")
        iconGlyph: ZvIcons.regular(0xF1EA)
        iconGradient: ZvGradients.linear(["#FF8B5CF6", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
        backPath: "/community"
    }
    Item { width: 1; height: 16 }

    Column {
        x: (parent.width - width) / 2
        width: Math.min(672, parent.width)
        spacing: 16

        Loader {
            id: composerLoader
            active: feedState.composerShown
            visible: active
            width: parent.width
            sourceComponent: CommunityComposer {
                placeholder: qsTr("Publier quelque chose...")
                showAvatar: true
                avatarName: feedState.memberName
                avatarUrl: feedState.memberAvatar
                typeSelector: postTypeSelect
                minLines: 3
                maxLength: 5000
                onSubmitted: (text) => feedState.publish(text)
            }
        }
        Component {
            id: postTypeSelect
            ZvSelect {
                objectName: "communityPostType"
                compact: true
                width: Math.min(200, parent ? parent.width : 200)
                items: feedState.types
                value: "post"
                onChanged: (chosen) => {
                    feedState.chooseType(chosen === null || chosen === undefined ? "" : chosen);
                    value = "post";
                }
            }
        }

        CommunityLoading { visible: feedState.loading; width: parent.width; lines: 6 }
        Loader {
            active: !feedState.loading && feedState.hasError
            visible: active
            width: parent.width
            sourceComponent: CommunityErrorView { failure: feedState.failure; message: feedState.error; onRetryRequested: feedState.load(); onCommunityRequested: feedState.go("/community") }
        }
        Repeater {
            model: !feedState.loading && !feedState.hasError ? feedState.pinned : []
            delegate: CommunityFeedPostCard { required property var modelData; width: parent ? parent.width : 0; post: modelData; onOpenRequested: (path) => feedState.go(path); onPictureRequested: (address) => feedState.openPicture(address) }
        }
        ZvCard {
            visible: !feedState.loading && !feedState.hasError && feedState.empty
            width: parent.width
            ZvLabel {
                objectName: "communityFeedEmpty"
                width: parent.width
                height: 56
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Aucune publication pour le moment.")
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
        }
        Repeater {
            model: !feedState.loading && !feedState.hasError ? feedState.others : []
            delegate: CommunityFeedPostCard { required property var modelData; width: parent ? parent.width : 0; post: modelData; onOpenRequested: (path) => feedState.go(path); onPictureRequested: (address) => feedState.openPicture(address) }
        }
        CommunityPager {
            visible: !feedState.loading && !feedState.hasError && feedState.pageCount > 1
            width: parent.width
            current: feedState.page
            last: feedState.pageCount
            onPageChosen: (page) => feedState.page = page
        }
    }
}
