import QtQuick
import Orvantis.Ui
import Orvantis.Peppol

// The Peppol box's filter panel over the received tab, with a status filter and a search already set.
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
            page.pageState.applyFilters("", "not_imported", undefined, undefined);
            page.pageState.search = "Hayoit";
            page.openFilters();
        }
    }
}
