import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// The tags of the current page as compact rows (phones), each replaying its entrance after every
// successful load, with the pagination bar after the last row.
ZvCard {
    id: root

    property TagsPageState pageState: null

    readonly property var rows: pageState ? pageState.rows : null
    readonly property bool loading: pageState ? pageState.loading : false

    objectName: "tagsMobileList"
    padding: 0

    Column {
        width: parent.width

        ZvSkeletonLines {
            visible: root.loading
            x: 16
            width: parent.width - 32
            height: visible ? implicitHeight + 32 : 0
            y: 16
            lines: 4
        }

        Repeater {
            model: root.loading ? [] : root.rows
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: root.width
                Rectangle { visible: entry.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                OpsRowReveal {
                    width: parent.width
                    index: entry.index
                    page: root.pageState ? root.pageState.revealGeneration : 0
                    row: Component {
                        TagsMobileCard {
                            width: root.width
                            tag: entry.modelData
                            pageState: root.pageState
                            selected: root.pageState.selectedIds.indexOf(entry.modelData.id) >= 0
                            onSelectToggled: (on) => root.pageState.setRowSelected(entry.modelData.id, on)
                            onTapped: root.pageState.edit(entry.modelData)
                        }
                    }
                }
            }
        }

        TagsEmpty {
            visible: !root.loading && (!root.rows || root.rows.empty)
            width: parent.width
            height: visible ? implicitHeight + 48 : 0
            pageState: root.pageState
        }

        Rectangle { visible: pagination.visible; width: parent.width; height: 1; color: ZvTheme.divider }
        ZvPagination {
            id: pagination
            objectName: "tagsPagination"
            visible: !root.loading && root.pageState && root.pageState.paginationVisible
            width: parent.width
            page: root.pageState ? root.pageState.page : 1
            pageSize: root.pageState ? root.pageState.perPage : 25
            total: root.pageState ? root.pageState.total : 0
            pageSizeChoices: root.pageState ? root.pageState.perPageChoices : [25]
            onPageRequested: (page) => root.pageState.page = page
            onPageSizeRequested: (size) => root.pageState.perPage = size
        }
    }
}
