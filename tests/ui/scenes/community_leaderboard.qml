import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The community's leaderboard against the stand-in: shoot with --signed-in.
Rectangle {
    implicitHeight: width < 768 ? 1400 : 1000
    color: ZvTheme.pageBg

    CommunityLeaderboardPage {
        anchors.fill: parent
    }
}
