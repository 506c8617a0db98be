import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The invoices list against the stand-in narrowed by a filter that still leaves rows: the sum cards give the figures of
// the rows shown.
Rectangle {
    implicitHeight: width < 768 ? 1700 : 1400
    color: ZvTheme.pageBg

    DocumentsListPage {
        id: page
        anchors.fill: parent
        typeSlug: "invoices"
        Connections {
            target: page.pageState
            function onLoaded() {
                if (applier.applied)
                    return;
                applier.applied = true;
                chips.applyFilters(page.pageState.filters.copyWith({ statuses: ["sent", "partial_paid"] }));
            }
        }
    }
    DocumentsChipsState {
        id: chips
        pageState: page.pageState
    }
    QtObject {
        id: applier
        property bool applied: false
    }
}
