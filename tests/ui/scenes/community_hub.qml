import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's hub page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 2200 : 1300
    color: ZvTheme.pageBg

    CommunityHubPage {
        anchors.fill: parent
    }
}
