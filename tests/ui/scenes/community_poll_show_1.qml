import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's poll page (poll 1: the options to tick) against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1100 : 900
    color: ZvTheme.pageBg

    CommunityPollShowPage {
        anchors.fill: parent
        routeId: "1"
    }
}
