import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's profile_edit page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1000 : 900
    color: ZvTheme.pageBg

    CommunityProfileEditPage {
        anchors.fill: parent
    }
}
