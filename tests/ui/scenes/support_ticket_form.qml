import QtQuick
import Orvantis.Ui
import Orvantis.Messenger

// The new-ticket form, opened from the support page once it has loaded.
Rectangle {
    implicitHeight: 1100
    color: ZvTheme.pageBg

    SupportPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() { page.pageState.create(); }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
}
