import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's events list against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 3200 : 1400
    color: ZvTheme.pageBg

    CommunityEventsPage {
        anchors.fill: parent
    }
}
