import QtQuick
import Orvantis.Ui
import Orvantis.Inventory

// Under the inventory rows: the range shown with the page's stock and value totals, then (when
// there are results) the pager with the sizes 25, 50, 100 and 500.
Column {
    id: root

    property InventoryPageState pageState: null
    readonly property string symbol: pageState ? pageState.currencySymbol : "€"

    objectName: "inventoryFooter"

    ZvLabel {
        objectName: "inventoryFooterSummary"
        x: 16
        width: parent.width - 32
        topPadding: 12
        bottomPadding: 12
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        textStyle: ZvText.xs(ZvTheme.textMuted)
        text: root.pageState ? qsTr("Affichage de {from} à {to} sur {total} Produits")
                                   .replace("{from}", root.pageState.from).replace("{to}", root.pageState.to).replace("{total}", root.pageState.total)
                               + "  ·  " + qsTr("Stock total page") + ": <b>" + InvFormats.qty(root.pageState.pageStockTotal) + "</b>"
                               + "  ·  " + qsTr("Valeur page") + ": <b>" + InvFormats.moneyWith(root.pageState.pageValueTotal, root.symbol) + "</b>"
                             : ""
    }
    Rectangle { visible: pager.visible; width: parent.width; height: 1; color: ZvTheme.divider }
    ZvPagination {
        id: pager
        objectName: "inventoryPager"
        visible: root.pageState ? root.pageState.total > 0 : false
        width: parent.width
        page: root.pageState ? root.pageState.page : 1
        pageSize: root.pageState ? root.pageState.perPage : 25
        total: root.pageState ? root.pageState.total : 0
        pageSizeChoices: root.pageState ? root.pageState.perPageChoices : [25]
        onPageRequested: (page) => root.pageState.page = page
        onPageSizeRequested: (size) => root.pageState.perPage = size
    }
}
