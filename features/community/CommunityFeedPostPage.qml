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

    CommunityLoading { visible: postState.view === "loading"; width: parent.width; lines: 6 }
    Loader {
        active: postState.view === "error"
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { kind: postState.errorKind; message: postState.error; onRetryRequested: postState.load(); onCommunityRequested: postState.go("/community") }
    }
    Column {
        visible: postState.view === "post"
        width: parent.width
        spacing: 16

        CommunityFeedPostCard { width: parent.width; post: postState.post; full: true; onOpenRequested: (path) => postState.go(path) }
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
