import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/feed/<id>": one post of the feed, all its comments and the composer for members.
OpsPage {
    id: root

    property string routeId
    readonly property alias pageState: postState

    objectName: "communityFeedPostPage"
    maxContentWidth: 672

    CommunityFeedPostState {
        id: postState
        objectName: "communityFeedPostState"
        routeId: root.routeId
        context: AppServices.pageContext
        onCommentFinished: (posted) => { if (composerLoader.item) composerLoader.item.finish(posted) }
    }

    CommunityBackLink { label: qsTr("Feed Social"); onClicked: postState.go("/community/feed") }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: postState.loading; width: parent.width; lines: 6 }
    Loader {
        active: !postState.loading && postState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: postState.failure; message: postState.error; onRetryRequested: postState.load(); onCommunityRequested: postState.go("/community") }
    }
    Column {
        visible: !postState.loading && !postState.hasError
        width: parent.width
        spacing: 16

        CommunityFeedPostCard { width: parent.width; post: postState.post; full: true; onOpenRequested: (path) => postState.go(path); onPictureRequested: (address) => postState.openPicture(address) }
        Repeater {
            model: postState.comments
            delegate: CommunityCommentCard { required property var modelData; width: parent ? parent.width : 0; comment: modelData }
        }
        Loader {
            id: composerLoader
            active: postState.member
            visible: active
            width: parent.width
            sourceComponent: CommunityComposer {
                placeholder: qsTr("Écrire un commentaire...")
                minLines: 3
                maxLength: 2000
                onSubmitted: (text) => postState.comment(text)
            }
        }
    }
}
