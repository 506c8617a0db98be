import QtQuick
import Orvantis.Ui
import Orvantis.Messenger

// The messenger against the stand-in with the closed ticket TCK-2026-0098 open (its closed notice instead of the composer).
Rectangle {
    implicitHeight: 800
    color: ZvTheme.pageBg

    MessengerPage {
        anchors.fill: parent
        conversationId: "103"
    }
}
