import QtQuick
import Orvantis.Ui

// A financing list on tablet and desktop: the rows of its list state's page in a card table, skeletons while loading,
// sorted through the state, the pagination under the rows while the list shows it, and the rows the kind calls
// overdue on a red tint. A kind gives its columns, row actions, empty state and what a tap on a row does.
ZvDataTable {
    id: table

    // The list state: rows, loading, sort and setSort, page, perPage, total and showPagination.
    property QtObject listState: null
    // Whether a row is drawn on the overdue tint: a function of the row, or null for a list without.
    property var overdue: null

    rows: listState ? listState.rows : []
    rowKey: (row) => row.id
    selectable: false
    loading: listState ? listState.loading : false
    skeletonRows: 5
    rowHeight: 62
    headerHeight: 40
    card: true
    actionsLabel: qsTr("Actions")
    actionsWidth: 80
    actionsAlwaysVisible: true
    sort: listState ? listState.sort : table.sort
    onSortRequested: (sort) => { if (listState) listState.setSort(sort.key, sort.ascending); }
    rowColor: (row, index) => table.overdue && table.overdue(row) ? (ZvTheme.isDark ? "#1FEF4444" : "#0FEF4444") : undefined
    footer: listState && listState.showPagination ? pagination : null

    Component {
        id: pagination
        SchedulePagination { width: table.width; listState: table.listState }
    }
}
