import QtQuick
import Orvantis.Ui

// Pagination bars in cards (one you can click through, a middle page with two gaps, the last page,
// a single page, no rows) and a toolbar with a search bar, a chip group and an action.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    property int page: 1
    property int pageSize: 25

    component Framed: Rectangle {
        default property alias bar: holder.data
        width: column.width
        height: holder.childrenRect.height
        radius: 12
        color: ZvTheme.surface
        border.color: ZvTheme.border
        Item { id: holder; width: parent.width; height: childrenRect.height }
    }

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 16

        ZvToolbar {
            width: parent.width
            leading: [search, chips]
            trailing: action
        }
        Framed {
            ZvPagination {
                width: parent.width
                page: root.page
                pageSize: root.pageSize
                total: 1234
                pageSizeChoices: [25, 50, 100, 500]
                onPageRequested: p => root.page = p
                onPageSizeRequested: s => { root.pageSize = s; root.page = 1 }
            }
        }
        Framed { ZvPagination { width: parent.width; page: 6; pageSize: 10; total: 118; pageSizeChoices: [10, 25, 50, 100] } }
        Framed { ZvPagination { width: parent.width; page: 2; pageSize: 25; total: 30 } }
        Framed { ZvPagination { width: parent.width; page: 1; pageSize: 30; total: 12; pageSizeChoices: [30] } }
        Framed { ZvPagination { width: parent.width; page: 1; pageSize: 15; total: 0; pageSizeChoices: [15, 25, 50, 100] } }
    }

    Component { id: search; ZvSearchBar { implicitWidth: 170; height: 38; placeholder: "Rechercher..." } }
    Component { id: chips; ZvChipGroup { options: [{ value: 0, label: "Toutes" }, { value: 1, label: "Payées" }, { value: 2, label: "En retard" }]; selected: 0 } }
    Component { id: action; ZvButton { label: "Nouvelle facture"; icon: "fa-solid fa-plus"; variant: ZvButtonVariant.Primary; onClicked: {} } }
}
