import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's social feed (a picture that loads, one that fails, comment previews) against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 2400 : 2200
    color: ZvTheme.pageBg

    CommunityFeedIndexPage {
        anchors.fill: parent
    }
}
