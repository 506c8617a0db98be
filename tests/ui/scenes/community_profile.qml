import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's profile page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1900 : 1200
    color: ZvTheme.pageBg

    CommunityProfilePage {
        anchors.fill: parent
        routeId: "1"
    }
}
