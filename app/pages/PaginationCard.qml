import QtQuick
import Orvantis.Ui

// The kit's pagination bar in a card (10, 25, 50 or 100 a page); nothing when there is no row.
ZvCard {
    id: root

    property int page: 1
    property int perPage: 25
    property int total: 0
    signal pageRequested(int page)
    signal perPageRequested(int perPage)

    visible: total > 0
    padding: 0
    implicitHeight: total > 0 ? bar.implicitHeight : 0

    ZvPagination {
        id: bar
        objectName: "listPagination"
        width: parent.width
        page: root.page
        pageSize: root.perPage
        total: root.total
        pageSizeChoices: [10, 25, 50, 100]
        leadingLabel: qsTr("Afficher")
        trailingLabel: qsTr("par page")
        onPageRequested: (page) => root.pageRequested(page)
        onPageSizeRequested: (size) => root.perPageRequested(size)
    }
}
