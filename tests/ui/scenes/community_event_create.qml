import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's event proposal form (web only): shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1500 : 1200
    color: ZvTheme.pageBg

    CommunityEventCreatePage {
        anchors.fill: parent
        pageState.online: true
    }
}
