import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The invoices list against the stand-in with filters of every kind applied: the chips, the reset and the tabs.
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
                const now = new Date();
                chips.applyFilters(page.pageState.filters.copyWith({
                    statuses: ["overdue", "accepted"],
                    from: new Date(now.getFullYear() - 1, 0, 1),
                    to: new Date(now.getFullYear(), 11, 31),
                    amountMin: 50,
                    tvaPeriods: [now.getFullYear() + "-Q1"],
                    validated: false
                }));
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
