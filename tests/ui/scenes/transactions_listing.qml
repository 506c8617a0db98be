import QtQuick
import Orvantis.Ui
import Orvantis.Transactions

// The transactions listing against the stand-in (shoot with --signed-in); once the page has loaded, `filters` opens the
// advanced filters modal, `add` the cash movement modal, `detail` the detail of the first row with a reason and a
// document, `email` the statement's address modal and `treasury` the treasury badges' popover.
Rectangle {
    id: scene
    property bool filters: false
    property bool add: false
    property bool detail: false
    property bool email: false
    property bool treasury: false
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
                else if (scene.email)
                    page.pageState.exportPdf();
                else if (scene.treasury)
                    page.openTreasury(null);
                else if (scene.detail) {
                    const rows = page.pageState.rows;
                    let pick = rows.count > 0 ? rows.get(0) : null;
                    for (let i = rows.count - 1; i >= 0; --i) {
                        if (rows.get(i).reason !== "" && rows.get(i).docPath !== "")
                            pick = rows.get(i);
                    }
                    if (pick)
                        page.pageState.showDetail(pick.id);
                }
            }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
}
