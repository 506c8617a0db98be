import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's feature proposal form against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1200 : 1000
    color: ZvTheme.pageBg

    CommunityFeatureCreatePage {
        anchors.fill: parent
    }
}
