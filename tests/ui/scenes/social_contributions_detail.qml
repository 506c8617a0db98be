import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The detail of a social contribution against the stand-in, on a card as its modal holds it; "--set id=N" picks
// another (101 and up with --many-social-contributions), "--set tab=1" the attached documents.
Rectangle {
    property int id: 1
    property int tab: 0

    implicitHeight: 1100
    color: ZvTheme.pageBg

    Rectangle {
        x: 24
        y: 24
        width: parent.width - 48
        height: detail.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        ContributionDetail {
            id: detail
            x: 24; y: 24
            width: parent.width - 48
            contributionId: parent.parent.id
        }
    }
    onTabChanged: detail.detailState.tab = tab
}
