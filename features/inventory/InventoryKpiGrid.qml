import QtQuick
import Orvantis.Ui
import Orvantis.Inventory

// The four key figures of the inventory on their gradients: four columns from 1100 wide, two from
// 560, else one. Placeholders only while the first page loads.
Grid {
    id: root

    property InventoryPageState pageState: null
    readonly property var stats: pageState ? pageState.stats : null
    // Counters not read (before the first answer, after a failed load) show "—", never 0 nor those of before.
    readonly property var notRead: pageState && pageState.statsRead ? undefined : null
    readonly property string symbol: pageState ? pageState.currencySymbol : "€"
    readonly property bool placeholders: pageState ? pageState.showSkeleton : false
    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

    objectName: "inventoryKpis"
    columns: width >= 1100 ? 4 : width >= 560 ? 2 : 1
    columnSpacing: 16
    rowSpacing: 16

    Repeater {
        model: [
            { label: "Produits totaux", subtitle: "Produits stockables", icon: 0xF5FD,
              colors: ["#FF4F46E5", "#FF4338CA", "#FF5B21B6"], value: () => Ops.integer(root.stats ? root.stats.totalProducts : 0) },
            { label: "Valeur totale", subtitle: "Prix d'achat HT", icon: 0xF153,
              colors: ["#FF7C3AED", "#FF4F46E5"], value: () => InvFormats.moneyWith(root.stats ? root.stats.totalValue : 0, root.symbol) },
            { label: "Stock faible", subtitle: "Seuil d'alerte", icon: 0xF071,
              colors: ["#FFF59E0B", "#FFEA580C"], value: () => Ops.integer(root.stats ? root.stats.lowStock : 0) },
            { label: "Ruptures de stock", subtitle: "Action requise", icon: 0xF06A,
              colors: ["#FFEF4444", "#FFE11D48"], value: () => Ops.integer(root.stats ? root.stats.outOfStock : 0) }
        ]
        delegate: Item {
            required property var modelData
            objectName: "inventoryKpi"
            width: root.cellWidth
            height: 124
            ZvKpiSkeleton {
                anchors.fill: parent
                visible: root.placeholders
                gradient: ZvGradients.linear(parent.modelData.colors, [], Qt.point(-1, -1), Qt.point(1, 1))
            }
            ZvKpiCard {
                anchors.fill: parent
                visible: !root.placeholders
                icon: ZvIcons.solid(parent.modelData.icon)
                label: qsTr(parent.modelData.label)
                subtitle: parent.modelData.subtitle
                valueText: parent.modelData.value()
                numericValue: root.notRead
                gradient: ZvGradients.linear(parent.modelData.colors, [], Qt.point(-1, -1), Qt.point(1, 1))
            }
        }
    }
}
