import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's polls list against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1800 : 1100
    color: ZvTheme.pageBg

    CommunityPollsPage {
        anchors.fill: parent
    }
}
