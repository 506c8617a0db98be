import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's poll proposal form (web-only) against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1400 : 1200
    color: ZvTheme.pageBg

    CommunityPollCreatePage {
        anchors.fill: parent
    }
}
