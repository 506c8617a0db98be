import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The social contributions page against the stand-in (run with --many-social-contributions for 30 of them);
// "--fault /api/mobile/social-contributions=404" shows the web-only mode.
Rectangle {
    implicitHeight: width < 768 ? 3200 : 1900
    color: ZvTheme.pageBg

    SocialContributionsPage {
        anchors.fill: parent
    }
}
