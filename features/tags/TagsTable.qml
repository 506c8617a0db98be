import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The tags of the current page as a table (tablet and desktop): name with its colour, one usage
// column per kind, the creation date and the row actions (where the width is short, the imported files go
// first, then the suppliers, the creation date, the customers and the products), check boxes bound to the page's
// selection, and the pagination bar as its footer. A tap on a row opens the tag's form.
ZvDataTable {
    id: table

    property TagsPageState pageState: null

    objectName: "tagsTable"
    rows: pageState ? pageState.rows : []
    rowKey: (row) => row.id
    selectable: true
    selected: pageState ? pageState.selectedIds : []
    loading: pageState ? pageState.loading : false
    skeletonRows: 5
    rowHeight: 58
    headerHeight: 40
    card: true
    actionsAlwaysVisible: true
    actionsWidth: 112
    actionsLabel: qsTr("Actions")

    onSelectionChanged: (keys) => { if (pageState) pageState.selectedIds = keys; }
    onRowTapped: (row, index) => { if (pageState) pageState.edit(row); }

    columns: [nameColumn, documentColumn, productColumn, customerColumn, supplierColumn, fileColumn, createdColumn]

    emptyState: Component { TagsEmpty { pageState: table.pageState } }

    footer: pageState && pageState.paginationVisible ? footerComponent : null
    Component {
        id: footerComponent
        ZvPagination {
            objectName: "tagsPagination"
            page: table.pageState.page
            pageSize: table.pageState.perPage
            total: table.pageState.total
            pageSizeChoices: table.pageState.perPageChoices
            onPageRequested: (page) => table.pageState.page = page
            onPageSizeRequested: (size) => table.pageState.perPage = size
        }
    }

    readonly property ZvColumn nameColumn: ZvColumn {
        label: "Nom"
        flex: 3
        minWidth: 220
        cell: Component {
            Row {
                objectName: "tagsNameCell"
                width: parent ? parent.width : 0
                spacing: 12
                readonly property color tint: TagColors.colorOf(row.color)
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    radius: 8
                    color: TagColors.withAlpha(parent.tint, ZvTheme.isDark ? 0.22 : 0.12)
                    ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF02B); size: 14; color: parent.parent.tint }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 44
                    spacing: 3
                    Row {
                        spacing: 6
                        width: parent.width
                        TagDot { anchors.verticalCenter: parent.verticalCenter; tag: row; diameter: 9 }
                        ZvLabel {
                            objectName: "tagsName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - 15)
                            text: row.name
                            textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    ZvLabel {
                        objectName: "tagsSecondLine"
                        width: parent.width
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                        text: {
                            const description = row.description ? String(row.description).trim() : "";
                            if (description.length > 0)
                                return description;
                            return row.updatedAt ? qsTr("Mis à jour le") + " " + Ops.dateSlash(row.updatedAt) : qsTr("Date inconnue");
                        }
                    }
                }
            }
        }
    }
    readonly property ZvColumn documentColumn: ZvColumn { label: "Documents"; width: 105; cell: Component { TagsCountCell { pageState: table.pageState; tag: row; type: "document" } } }
    readonly property ZvColumn productColumn: ZvColumn { label: "Produits"; width: 105; cell: Component { TagsCountCell { pageState: table.pageState; tag: row; type: "product" } } }
    readonly property ZvColumn customerColumn: ZvColumn { label: "Clients"; width: 105; cell: Component { TagsCountCell { pageState: table.pageState; tag: row; type: "customer" } } }
    readonly property ZvColumn supplierColumn: ZvColumn { label: "Fournisseurs"; width: 105; cell: Component { TagsCountCell { pageState: table.pageState; tag: row; type: "supplier" } } }
    readonly property ZvColumn fileColumn: ZvColumn { label: "Fichiers importés"; width: 130; cell: Component { TagsCountCell { pageState: table.pageState; tag: row; type: "cloud_file" } } }
    readonly property ZvColumn createdColumn: ZvColumn {
        label: "Date de création"
        width: 140
        cell: Component {
            ZvCellText {
                objectName: "tagsCreated"
                text: row.createdAt ? Ops.dateSlash(row.createdAt) + " " + Ops.time(row.createdAt) : "-"
            }
        }
    }

    rowActions: Component {
        TagsRowActions {
            pageState: table.pageState
            tag: row
        }
    }
}
