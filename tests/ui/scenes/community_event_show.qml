import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's event page (an online event the demo user is registered for) against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1300 : 1100
    color: ZvTheme.pageBg

    CommunityEventShowPage {
        anchors.fill: parent
        routeId: "2"
    }
}
