import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's feature request page (an official answer and an official comment) against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1700 : 1300
    color: ZvTheme.pageBg

    CommunityFeatureShowPage {
        anchors.fill: parent
        routeId: "1"
    }
}
