import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// The customers list with its filter dialog open on the "Pays" section, once the rows are in.
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    CustomersListPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() {
                page.pageState.applyFilters({ "sort": ["company_asc"], "country": ["22"], "created": ["min:2024-01-01"] });
                opener.start();
            }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
    Timer { id: opener; interval: 300; onTriggered: page.pageState.openFilters() }
}
