import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's forum_topic page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 2600 : 1500
    color: ZvTheme.pageBg

    CommunityForumTopicPage {
        anchors.fill: parent
        routeId: "5"
    }
}
