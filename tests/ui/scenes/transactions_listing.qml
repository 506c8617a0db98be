import QtQuick
import Orvantis.Ui
import Orvantis.Transactions

// The transactions listing against the stand-in (shoot with --signed-in); `filters` opens the advanced filters modal
// once the page has loaded.
Rectangle {
    id: scene
    property bool filters: false
    implicitHeight: width < 768 ? 2000 : 1300
    color: ZvTheme.pageBg

    TransactionsListingPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() { if (scene.filters) page.pageState.openFilters(); }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
}
