import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The invoices list against the stand-in with its filter modal open on the status section, two statuses chosen.
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentsListPage {
        id: page
        anchors.fill: parent
        typeSlug: "invoices"
        Connections {
            target: page.pageState
            function onLoaded() {
                if (opener.opened)
                    return;
                opener.opened = true;
                chips.applyFilters(page.pageState.filters.copyWith({ statuses: ["overdue", "accepted"] }));
                opening.start();
            }
        }
    }
    DocumentsChipsState {
        id: chips
        pageState: page.pageState
    }
    QtObject {
        id: opener
        property bool opened: false
        property bool filtersShown: false
    }
    ZvOverlayHost { anchors.fill: parent }
    // The demo user has not accepted the current terms: their sheet is set aside before the filters open.
    Timer {
        id: opening
        interval: 600
        onTriggered: {
            opener.filtersShown = true;
            chips.openFilters();
        }
    }
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.filtersShown) request.dismiss(); }
    }
}
