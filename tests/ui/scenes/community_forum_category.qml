import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's forum_category page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1300 : 1000
    color: ZvTheme.pageBg

    CommunityForumCategoryPage {
        anchors.fill: parent
        routeId: "facturation"
    }
}
