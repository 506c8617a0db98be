import QtQuick
import Orvantis.Ui
import Orvantis.Peppol

// The Peppol box's filter panel over the received tab, with the import filter, a period and a search already set.
Rectangle {
    implicitHeight: 1000
    color: ZvTheme.pageBg

    PeppolBoxPage {
        id: page
        anchors.fill: parent
    }
    ZvOverlayHost { anchors.fill: parent }
    Timer {
        interval: 1200
        running: true
        onTriggered: {
            page.pageState.applyFilters("", "not_imported", new Date(2026, 10, 1), new Date(2026, 11, 31));
            page.pageState.search = "Hayoit";
            page.openFilters();
        }
    }
}
