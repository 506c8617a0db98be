import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's forum_index page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 2200 : 1300
    color: ZvTheme.pageBg

    CommunityForumIndexPage {
        anchors.fill: parent
    }
}
