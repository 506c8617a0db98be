import QtQuick
import Orvantis.Ui

// Section 12: the sample invoices with selection, sort, row actions and pagination kept by the
// gallery's state; a loading table; an empty table whose single page reads "Page unique".
Column {
    id: section

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    spacing: 12

    function noop() {}

    ZvDataTable {
        id: invoices
        objectName: "galleryInvoiceTable"
        width: parent.width
        rows: section.gallery.rows
        rowKey: (row) => row.number
        selectable: true
        selected: section.gallery.selected
        onSelectionChanged: (keys) => section.gallery.selected = keys
        actionsAlwaysVisible: true
        actionsLabel: "Actions"
        actionsWidth: 150
        onRowTapped: (row, index) => ZvToasts.show("Ouvrir " + row.number, ZvToasts.Info)
        sort: section.gallery.sort
        onSortRequested: (sort) => section.gallery.sort = sort
        loading: false
        skeletonRows: 6
        emptyText: "Aucun résultat"
        rowHeight: 49
        headerHeight: 40
        card: true
        rowActions: Component {
            Row {
                spacing: 2
                ZvIconButton { size: 32; icon: ZvIcons.regular(0xf0e0); onClicked: section.noop() }
                ZvIconButton { size: 32; icon: ZvIcons.regular(0xf06e); onClicked: section.noop() }
                ZvIconButton { size: 32; icon: ZvIcons.solid(0xf019); onClicked: section.noop() }
                ZvDropdownMenu {
                    id: rowMenu
                    menuWidth: 220
                    placement: ZvPopoverPlacement.Auto
                    alignRight: true
                    entries: [
                        ZvMenuItem { label: "Modifier"; icon: ZvIcons.solid(0xf304) },
                        ZvMenuItem { label: "Dupliquer"; icon: ZvIcons.regular(0xf0c5) },
                        ZvMenuDivider {},
                        ZvMenuItem { label: "Supprimer"; icon: ZvIcons.solid(0xf1f8); danger: true }
                    ]
                    ZvIconButton { size: 32; icon: ZvIcons.solid(0xf142); onClicked: rowMenu.open() }
                }
            }
        }
        columns: [
            ZvColumn {
                label: "N° Facture"; width: 130; sortable: true; sortKey: "number"
                cell: Component { ZvLabel { text: row.number; textStyle: ZvText.s13("#FF4F46E5", 600) } }
            },
            ZvColumn {
                label: "Client"; flex: 2; minWidth: 180; sortable: true; sortKey: "customer"
                cell: Component {
                    Item {
                        // As wide as avatar and name; the table narrows it to the column, cutting the name.
                        implicitWidth: 28 + 10 + nameLabel.implicitWidth
                        implicitHeight: 28
                        ZvAvatar { id: avatar; name: row.customer; size: 28; muted: true; square: true; anchors.verticalCenter: parent.verticalCenter }
                        ZvLabel {
                            id: nameLabel
                            anchors.left: avatar.right
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.customer
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            },
            ZvColumn {
                label: "Date d'émission"; width: 120; sortable: true; sortKey: "issued"
                cell: Component { ZvCellText { text: row.issued } }
            },
            ZvColumn {
                label: "Date d'échéance"; width: 120; sortable: true; sortKey: "due"
                cell: Component { ZvCellText { text: row.due } }
            },
            ZvColumn {
                label: "Montant"; width: 120; sortable: true; sortKey: "total"
                cell: Component {
                    Column {
                        Row {
                            ZvLabel { text: row.total; textStyle: ZvText.s13(ZvTheme.textPrimary, 700) }
                            ZvLabel { text: " TTC"; textStyle: ZvText.xxs(ZvTheme.textMuted) }
                        }
                        ZvLabel { text: row.net; textStyle: ZvText.tiny(ZvTheme.textMuted) }
                    }
                }
            },
            ZvColumn {
                label: "Statut"; width: 110; sortable: true; sortKey: "status"
                cell: Component { ZvStatusBadge { status: row.status; size: ZvBadgeSize.Md; solid: true } }
            }
        ]
        footer: Component {
            ZvPagination {
                objectName: "galleryPagination"
                page: section.gallery.page
                pageSize: section.gallery.perPage
                total: 137
                pageSizeChoices: [25, 50, 100, 500]
                leadingLabel: "Afficher"
                trailingLabel: "par page"
                paddingH: 16
                paddingV: 10
                onPageRequested: (page) => section.gallery.page = page
                onPageSizeRequested: (pageSize) => section.gallery.changePerPage(pageSize)
            }
        }
    }
    ZvDataTable {
        objectName: "galleryLoadingTable"
        width: parent.width
        rows: []
        loading: true
        skeletonRows: 3
        actionsLabel: "Actions"
        actionsWidth: 160
        card: true
        columns: [
            ZvColumn { label: "Nom"; flex: 1 },
            ZvColumn { label: "Email"; flex: 1 }
        ]
    }
    ZvDataTable {
        objectName: "galleryEmptyTable"
        width: parent.width
        rows: []
        loading: false
        skeletonRows: 6
        card: true
        columns: [
            ZvColumn { label: "Nom"; flex: 1 },
            ZvColumn { label: "Email"; flex: 1 }
        ]
        footer: Component {
            ZvPagination {
                objectName: "gallerySinglePage"
                page: 1
                pageSize: 25
                total: 7
                pageSizeChoices: [25, 50, 100, 500]
                leadingLabel: "Afficher"
                trailingLabel: "par page"
                paddingH: 16
                paddingV: 10
            }
        }
    }
}
