import QtQuick
import Orvantis.Ui
import Orvantis.Transactions

// The transactions listing against the stand-in (shoot with --signed-in); once the page has loaded, `filters` opens the
// advanced filters modal and `add` the cash movement modal.
Rectangle {
    id: scene
    property bool filters: false
    property bool add: false
    implicitHeight: width < 768 ? 2000 : 1300
    color: ZvTheme.pageBg

    TransactionsListingPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() {
                if (scene.filters)
                    page.pageState.openFilters();
                else if (scene.add)
                    page.pageState.add();
            }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
}
