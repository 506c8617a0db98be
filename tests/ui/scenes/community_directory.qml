import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's directory page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 2200 : 1300
    color: ZvTheme.pageBg

    CommunityDirectoryPage {
        anchors.fill: parent
    }
}
