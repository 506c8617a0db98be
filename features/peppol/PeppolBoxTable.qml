import QtQuick
import Orvantis.App
import Orvantis.Ui

// The rows of the current page in the kit's table (tablet and desktop widths): number, counterparty, date, amount and
// status, the row's actions, ticks for the selection. Sorting, ticks and taps go to the page state.
ZvDataTable {
    id: table

    property var pageState: null
    // The rows' fade clock (0 to 310 ms) and the arrival highlight (1 to 0 over 1200 ms), driven by the page.
    property real fadeTime: 310
    property real flash: 0
    readonly property bool inbox: pageState ? pageState.isInbox : true
    property zvSort tableSort

    function fade(index) {
        const i = Math.min(index === undefined ? 10 : index, 10);
        const t = Math.max(0, Math.min(1, (table.fadeTime - 15 * i) / 160));
        return 1 - Math.pow(1 - t, 3);
    }
    function syncSort() {
        if (!pageState)
            return;
        tableSort.key = pageState.sortKey;
        tableSort.ascending = pageState.sortAscending;
    }

    PeppolBoxCells { id: cells }

    objectName: "peppolTable"
    rows: pageState ? pageState.pageRows : []
    rowKey: (row) => row.id
    selectable: true
    selected: pageState ? pageState.selectedIds : []
    loading: pageState ? pageState.loading : false
    skeletonRows: 6
    rowHeight: 49
    headerHeight: 40
    card: true
    sort: tableSort
    actionsAlwaysVisible: true
    actionsWidth: inbox ? 236 : 150
    actionsLabel: qsTr("Actions")
    emptyText: qsTr("Aucun résultat")
    rowColor: (row, index) => {
        const flashing = pageState && pageState.flashIds.indexOf(row.id) >= 0;
        if (flashing && table.flash > 0)
            return Qt.rgba(0xEE / 255, 0xF2 / 255, 1, table.flash);
        if (table.inbox && row.pending)
            return ZvTheme.isDark ? "#1AF59E0B" : "#66FFFBEB";
        return undefined;
    }

    Component.onCompleted: syncSort()
    Connections {
        target: table.pageState
        function onRowsChanged() { table.syncSort(); }
    }

    onSortRequested: (sort) => { if (pageState) pageState.sortBy(sort.key); }
    onSelectionChanged: (keys) => {
        if (!pageState)
            return;
        const before = pageState.selectedIds.map(Number);
        const after = keys.map(Number);
        const page = [];
        for (let i = 0; i < pageState.pageRows.count; ++i)
            page.push(Number(pageState.pageRows.get(i).id));
        // The header box gives exactly the page's ids (or none): it replaces the selection.
        const wholePage = after.length === page.length && page.every((id) => after.indexOf(id) >= 0);
        if (wholePage && after.length > 0 && before.length !== after.length) {
            pageState.selectPage(true);
            return;
        }
        if (after.length === 0) {
            pageState.clearSelection();
            return;
        }
        for (const id of after)
            if (before.indexOf(id) < 0)
                pageState.toggleSelected(id);
        for (const id of before)
            if (after.indexOf(id) < 0)
                pageState.toggleSelected(id);
    }
    onRowTapped: (row, index) => { if (pageState) pageState.openDrawer(row.id); }

    columns: [numberColumn, partyColumn, dateColumn, amountColumn, statusColumn]

    readonly property ZvColumn numberColumn: ZvColumn {
        label: qsTr("Numéro")
        width: 172
        sortable: true
        sortKey: "number"
        cell: Component {
            Loader { opacity: table.fade(row.position); property var rowData: row; sourceComponent: cells.number }
        }
    }
    readonly property ZvColumn partyColumn: ZvColumn {
        label: table.inbox ? qsTr("Fournisseur") : qsTr("Client")
        flex: 3
        minWidth: 200
        sortable: true
        sortKey: "counterparty"
        cell: Component {
            Loader { opacity: table.fade(row.position); width: parent ? parent.width : 200; property var rowData: row; sourceComponent: cells.party }
        }
    }
    readonly property ZvColumn dateColumn: ZvColumn {
        label: qsTr("Date")
        width: 110
        sortable: true
        sortKey: "issued_at"
        cell: Component {
            ZvLabel { opacity: table.fade(row.position); text: row.dateText; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
    }
    readonly property ZvColumn amountColumn: ZvColumn {
        label: qsTr("Montant")
        width: 140
        sortable: true
        sortKey: "total_amount"
        cell: Component {
            Loader { opacity: table.fade(row.position); property var rowData: row; sourceComponent: cells.amount }
        }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: table.inbox ? "" : qsTr("Statut")
        width: 150
        sortable: false
        cell: Component {
            Loader { opacity: table.fade(row.position); property var rowData: row; sourceComponent: cells.status }
        }
    }

    rowActions: Component {
        PeppolBoxRowActions {
            opacity: table.fade(row.position)
            pageState: table.pageState
            rowData: row
            first: rowIndex === 0
        }
    }
}
