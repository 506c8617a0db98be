import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's feed post page (a post with its picture and comments) against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1400 : 1200
    color: ZvTheme.pageBg

    CommunityFeedPostPage {
        anchors.fill: parent
        routeId: "3"
    }
}
