import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's badge_show page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 900 : 800
    color: ZvTheme.pageBg

    CommunityBadgeShowPage {
        anchors.fill: parent
        slug: "entraide"
    }
}
