import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The credits page against the stand-in (the everyday shop's borrowed credits).
Rectangle {
    implicitHeight: width < 768 ? 1500 : 1000
    color: ZvTheme.pageBg

    CreditsPage {
        anchors.fill: parent
    }
}
