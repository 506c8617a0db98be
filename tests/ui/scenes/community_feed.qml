import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's social feed against the stand-in: shoot with --signed-in; --set startPage=2 shows a picture that loads,
// one that fails and comment previews, 3 the pinned post.
Rectangle {
    property int startPage: 1

    implicitHeight: width < 768 ? 2400 : 2200
    color: ZvTheme.pageBg

    CommunityFeedIndexPage {
        anchors.fill: parent
        Component.onCompleted: if (parent.startPage > 1) pageState.page = parent.startPage
    }
}
