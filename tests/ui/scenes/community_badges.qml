import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's badges page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 2000 : 1100
    color: ZvTheme.pageBg

    CommunityBadgesPage {
        anchors.fill: parent
    }
}
