import QtQuick
import Orvantis.Ui
import Orvantis.Inventory

// The stock rows on desktop and tablet in the kit's table (at least 1280 wide, scrolling sideways
// below): every column sorts through the page state, a row tap opens the product, and the footer
// sums the page and pages through the results.
ZvDataTable {
    id: table

    property InventoryPageState pageState: null
    readonly property string symbol: pageState ? pageState.currencySymbol : "€"
    readonly property color indigo: "#4F46E5"

    function money(value) { return InvFormats.moneyWith(value, symbol); }

    objectName: "inventoryTable"
    rows: pageState ? pageState.products : []
    rowKey: (row) => row.id
    selectable: false
    loading: pageState ? pageState.showSkeleton : false
    skeletonRows: 6
    rowHeight: 52
    headerHeight: 40
    card: true
    // At least 1280 wide, and enough for the flexible name column to read beside the fixed ones.
    sort: pageState ? pageState.sort : table.sort
    onSortRequested: (sort) => { if (pageState) pageState.setSort(sort.key, sort.ascending); }
    onRowTapped: (row, index) => { if (pageState) pageState.openProduct(row.id); }
    emptyState: Component { InventoryEmpty { pageState: table.pageState } }
    footer: pageState && pageState.showFooter ? footerComponent : null

    Component {
        id: footerComponent
        InventoryFooter { width: table.width; pageState: table.pageState }
    }

    columns: [referenceColumn, nameColumn, categoryColumn, stockColumn, statusColumn, marginColumn, buyColumn, salesColumn, saleColumn,
        profitColumn, percentColumn]

    readonly property ZvColumn referenceColumn: ZvColumn {
        label: qsTr("Référence"); width: 120; sortable: true; sortKey: "reference"
        cell: Component {
            ZvCellText { text: row.reference || "-"; textFormat: Text.PlainText; color: table.indigo; font.weight: Font.Medium; elide: Text.ElideRight; maximumLineCount: 1 }
        }
    }
    readonly property ZvColumn nameColumn: ZvColumn {
        label: qsTr("Nom"); flex: 1; sortable: true; sortKey: "name"
        cell: Component {
            ZvCellText {
                objectName: "inventoryRowName"
                text: row.name; textFormat: Text.PlainText; color: table.indigo; font.weight: Font.Medium; elide: Text.ElideRight; maximumLineCount: 1
                HoverHandler { id: nameHover }
                ZvTooltip { visible: nameHover.hovered && parent.truncated; text: parent.text }
            }
        }
    }
    readonly property ZvColumn categoryColumn: ZvColumn {
        label: qsTr("Catégorie"); width: 140; sortable: true; sortKey: "product_category_id"
        cell: Component { InventoryCategoryChip { category: row.category; maxWidth: 124 } }
    }
    readonly property ZvColumn stockColumn: ZvColumn {
        label: qsTr("Stock réel"); width: 100; sortable: true; sortKey: "real_stock"
        cell: Component {
            ZvCellText {
                objectName: "inventoryRowStock"
                text: InvFormats.qty(row.realStock); font.weight: Font.DemiBold
                color: row.realStock <= 0 ? "#DC2626" : ZvTheme.textPrimary
            }
        }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("État du stock"); width: 120; sortable: true; sortKey: "stock_status"
        cell: Component { Item { implicitHeight: pill.implicitHeight; implicitWidth: pill.implicitWidth; InventoryStatusPill { id: pill; status: row.stockStatus } } }
    }
    readonly property ZvColumn marginColumn: ZvColumn {
        label: qsTr("Marge unitaire"); width: 115; sortable: true; sortKey: "unit_margin"
        cell: Component { ZvCellText { text: table.money(row.unitMargin); maximumLineCount: 1 } }
    }
    readonly property ZvColumn buyColumn: ZvColumn {
        label: qsTr("Prix achat moyen"); width: 125; sortable: true; sortKey: "avg_buy_price"
        cell: Component { ZvCellText { text: table.money(row.averagePurchasePrice); maximumLineCount: 1 } }
    }
    readonly property ZvColumn salesColumn: ZvColumn {
        label: qsTr("Valeur ventes"); width: 120; sortable: true; sortKey: "sales_value"
        cell: Component { ZvCellText { text: table.money(row.totalSalesValue); maximumLineCount: 1 } }
    }
    readonly property ZvColumn saleColumn: ZvColumn {
        label: qsTr("Prix vente moyen"); width: 125; sortable: true; sortKey: "avg_sale_price"
        cell: Component { ZvCellText { text: table.money(row.averageSalePrice); maximumLineCount: 1 } }
    }
    readonly property ZvColumn profitColumn: ZvColumn {
        label: qsTr("Bénéfice"); width: 115; sortable: true; sortKey: "profit"
        cell: Component {
            ZvCellText {
                text: table.money(row.grossProfit); maximumLineCount: 1; font.weight: Font.Medium
                color: InvFormats.sign(row.grossProfit, ZvTheme.isDark, ZvTheme.textSecondary)
            }
        }
    }
    readonly property ZvColumn percentColumn: ZvColumn {
        label: qsTr("Marge") + " (%)"; width: 95; sortable: true; sortKey: "margin"
        cell: Component {
            ZvCellText {
                objectName: "inventoryRowPercent"
                text: InvFormats.percent(row.grossProfitPercent); maximumLineCount: 1
                font.weight: row.grossProfitPercent === null || row.grossProfitPercent === undefined ? Font.Normal : Font.Medium
                color: InvFormats.sign(row.grossProfitPercent, ZvTheme.isDark, ZvTheme.textSecondary)
            }
        }
    }
}
