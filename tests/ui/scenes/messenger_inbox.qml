import QtQuick
import Orvantis.Ui
import Orvantis.Messenger

// The messenger against the stand-in with no conversation open (the inbox alone on a narrow window).
Rectangle {
    implicitHeight: 800
    color: ZvTheme.pageBg

    MessengerPage {
        anchors.fill: parent
    }
}
