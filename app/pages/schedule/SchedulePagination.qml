import QtQuick
import Orvantis.Ui

// The kit's pagination bar on a paged list state: its page, page size and total, and the page or size the user asks.
ZvPagination {
    id: root

    // The list state: page, perPage and total.
    property QtObject listState: null

    page: listState ? listState.page : 1
    pageSize: listState ? listState.perPage : 25
    total: listState ? listState.total : 0
    onPageRequested: (page) => root.listState.page = page
    onPageSizeRequested: (size) => root.listState.perPage = size
}
