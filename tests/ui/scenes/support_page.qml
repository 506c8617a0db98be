import QtQuick
import Orvantis.Ui
import Orvantis.Messenger

// The support page against the stand-in (the demo user's tickets).
Rectangle {
    implicitHeight: 1100
    color: ZvTheme.pageBg

    SupportPage {
        anchors.fill: parent
    }
}
