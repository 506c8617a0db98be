import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The yearly recap of the current year against the stand-in, on a card as its modal holds it.
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    Rectangle {
        x: 24
        y: 24
        width: parent.width - 48
        height: recap.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        YearlyRecap {
            id: recap
            x: 24; y: 24
            width: parent.width - 48
        }
    }
}
