import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Catalog
import Orvantis.Customers
import Orvantis.Tags

// The products of the page shown, in the kit's table: product (picture, name, reference, tags),
// code, category, prices excluding and including VAT, VAT, stock and the status switch, then the
// row's buttons with its menu. Sorting and selection go to the page state; a row tap edits.
ZvDataTable {
    id: table

    property ProductsListPageState pageState: null

    objectName: "productsTable"
    rows: pageState ? pageState.pageRows : []
    rowKey: (row) => row.id
    selectable: true
    selected: pageState ? pageState.selectedIds : []
    loading: pageState ? pageState.loading && pageState.rowCount === 0 : false
    skeletonRows: 6
    rowHeight: 60
    headerHeight: 40
    card: true
    sort: pageState ? pageState.effectiveSort : table.sort
    actionsAlwaysVisible: true
    actionsWidth: 136
    actionsLabel: qsTr("Actions")
    emptyText: qsTr("Aucun résultat")
    rowColor: (row) => row.isActive ? "transparent" : Qt.rgba(ZvTheme.surfaceAlt.r, ZvTheme.surfaceAlt.g, ZvTheme.surfaceAlt.b, 0.5)

    onSortRequested: (sort) => { if (pageState) pageState.setSort(sort.key, sort.ascending); }
    onSelectionChanged: (keys) => { if (pageState) pageState.selectedIds = keys; }
    onRowTapped: (row, index) => { if (pageState) pageState.edit(row.id); }

    columns: [productColumn, codeColumn, categoryColumn, priceColumn, taxColumn, ttcColumn, stockColumn, statusColumn]

    emptyState: Component {
        ZvEmptyState {
            objectName: "productsEmpty"
            icon: ZvIcons.solid(0xF466)
            title: qsTr("Aucun produit trouvé")
            message: table.pageState && table.pageState.narrowed ? qsTr("Aucun produit ne correspond à votre recherche.")
                                                                 : qsTr("Ajoutez vos produits et services pour les retrouver dans vos documents.")
            action: table.pageState && table.pageState.narrowed ? null : createAction
        }
    }
    Component {
        id: createAction
        ZvButton {
            label: qsTr("Ajouter un produit")
            icon: ZvIcons.solid(0xF067)
            size: ZvButtonSize.Md
            onClicked: table.pageState.create()
        }
    }

    rowActions: Component {
        PartyRowActions {
            onEditRequested: table.pageState.edit(row.id)
            onDeleteRequested: table.pageState.remove(row.id)
            entries: [
                ZvMenuItem { label: "Modifier"; icon: ZvIcons.solid(0xF304); onTriggered: table.pageState.edit(row.id) },
                ZvMenuItem { label: "Dupliquer"; icon: ZvIcons.solid(0xF0C5); onTriggered: table.pageState.duplicate(row.id) },
                ZvMenuItem {
                    label: row.isActive ? "Désactiver" : "Activer"
                    icon: row.isActive ? ZvIcons.solid(0xF05E) : ZvIcons.solid(0xF058)
                    onTriggered: table.pageState.toggleActive(row.id, !row.isActive)
                },
                ZvMenuDivider { },
                ZvMenuItem { label: "Supprimer"; icon: ZvIcons.solid(0xF1F8); danger: true; onTriggered: table.pageState.remove(row.id) }
            ]
        }
    }

    readonly property ZvColumn productColumn: ZvColumn {
        label: qsTr("Produit")
        flex: 4
        minWidth: 220
        sortable: true
        sortKey: "name"
        cell: Component {
            Item {
                id: productCell
                implicitHeight: Math.max(36, texts.implicitHeight)
                implicitWidth: 46 + Math.max(nameLabel.implicitWidth, referenceLabel.implicitWidth, tagRow.visible ? tagRow.implicitWidth : 0)
                ProductsThumb { anchors.verticalCenter: parent.verticalCenter; size: 36; source: table.pageState.thumbUrl(row) }
                Column {
                    id: texts
                    x: 46
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, productCell.width - 46)
                    spacing: 2
                    ZvLabel { id: nameLabel; width: parent.width; text: row.name; elide: Text.ElideRight; maximumLineCount: 1; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                    ZvLabel { id: referenceLabel; visible: text.length > 0; width: parent.width; text: row.reference || ""; elide: Text.ElideRight; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    TagChips {
                        width: parent.width
                        id: tagRow
                        // Read again when the tag caches change (the row itself stays).
                        readonly property var own: table.pageState && table.pageState.tagState.revision >= 0 ? table.pageState.tagsOfId(row.id) : []
                        visible: own.length > 0
                        tags: own
                        maximum: 2
                        dense: true
                    }
                }
            }
        }
    }
    readonly property ZvColumn codeColumn: ZvColumn {
        label: qsTr("Code")
        width: 120
        // A narrow table lets the VAT rate go first, then the code, then the category; product, prices and stock stay.
        sortable: true
        sortKey: "product_code"
        cell: Component { CodeCell { code: row.productCode || "" } }
    }
    readonly property ZvColumn categoryColumn: ZvColumn {
        label: qsTr("Catégorie")
        flex: 2
        minWidth: 120
        sortable: true
        sortKey: "category"
        cell: Component {
            Item {
                implicitHeight: 24
                ZvBadge { anchors.verticalCenter: parent.verticalCenter; visible: !!row.categoryName; text: row.categoryName || ""; size: ZvBadgeSize.Sm }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; visible: !row.categoryName; text: "-"; textStyle: ZvText.sm(ZvTheme.textMuted) }
            }
        }
    }
    readonly property ZvColumn priceColumn: ZvColumn {
        label: qsTr("Prix HT")
        width: 120
        align: Qt.AlignRight
        sortable: true
        sortKey: "sale_price"
        cell: Component { ZvLabel { text: ContactsFormat.money(row.salePrice); horizontalAlignment: Text.AlignRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 700) } }
    }
    readonly property ZvColumn taxColumn: ZvColumn {
        label: qsTr("TVA")
        width: 80
        cell: Component {
            Item {
                implicitHeight: 24
                ZvBadge { anchors.verticalCenter: parent.verticalCenter; visible: !!row.tax; text: row.tax ? row.tax.name : ""; variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; visible: !row.tax; text: "-"; textStyle: ZvText.sm(ZvTheme.textMuted) }
            }
        }
    }
    readonly property ZvColumn ttcColumn: ZvColumn {
        label: qsTr("Prix TTC")
        width: 110
        align: Qt.AlignRight
        cell: Component { ZvLabel { text: ContactsFormat.money(row.salePriceTtc); horizontalAlignment: Text.AlignRight; textStyle: ZvText.sm(ZvTheme.textSecondary) } }
    }
    readonly property ZvColumn stockColumn: ZvColumn {
        label: qsTr("Stock")
        width: 90
        align: Qt.AlignRight
        sortable: true
        sortKey: "stock"
        cell: Component {
            ZvLabel {
                horizontalAlignment: Text.AlignRight
                text: row.isStockable ? table.pageState.stockText(row) : "-"
                textStyle: !row.isStockable ? ZvText.sm(ZvTheme.textMuted)
                                            : ZvText.sm(table.pageState.stockLow(row) ? "#DC2626" : ZvTheme.textPrimary, 700)
            }
        }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut")
        width: 110
        cell: Component {
            Row {
                spacing: 6
                ZvSwitch {
                    objectName: "productStatusSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    value: row.isActive
                    enabled: table.pageState.actions.indexOf("toggle:" + row.id) < 0
                    onChanged: (next) => table.pageState.toggleActive(row.id, next)
                }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.isActive ? qsTr("Actif") : qsTr("Inactif")
                    textStyle: ZvText.xs(row.isActive ? "#16A34A" : ZvTheme.textMuted, 600)
                }
            }
        }
    }
}
