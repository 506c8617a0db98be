import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's topic_create page against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1100 : 1000
    color: ZvTheme.pageBg

    CommunityTopicCreatePage {
        anchors.fill: parent
        categoryId: 2
    }
}
