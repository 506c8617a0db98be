import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's feature requests with their counters against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1700 : 1300
    color: ZvTheme.pageBg

    CommunityFeaturesPage {
        anchors.fill: parent
    }
}
