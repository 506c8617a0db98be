import QtQuick
import Orvantis.Ui
import Orvantis.Inventory

// The stock rows on a phone: one card holding five placeholder lines, the empty state, or a card
// per product (each entering with the row animation, replayed after every load), then the footer.
ZvCard {
    id: root

    property InventoryPageState pageState: null
    readonly property string symbol: pageState ? pageState.currencySymbol : "€"
    readonly property ZvRowsModel products: pageState ? pageState.products : null

    objectName: "inventoryMobileList"
    padding: 0

    Column {
        width: parent.width

        Item {
            visible: root.pageState ? root.pageState.showSkeleton : false
            width: parent.width
            height: visible ? skeleton.implicitHeight + 32 : 0
            ZvSkeletonLines { id: skeleton; x: 16; y: 16; width: parent.width - 32; lines: 5 }
        }
        InventoryEmpty {
            visible: root.pageState ? !root.pageState.showSkeleton && root.products.empty : false
            width: parent.width
            pageState: root.pageState
            compact: true
        }
        Repeater {
            model: root.pageState && !root.pageState.showSkeleton ? root.products : []
            delegate: OpsRowReveal {
                id: reveal
                required property var modelData
                required index
                width: root.width
                page: root.pageState ? root.pageState.revealGeneration : 0
                row: Component {
                    Column {
                        width: reveal.width
                        Rectangle { visible: reveal.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                        InventoryMobileCard {
                            id: card
                            width: parent.width
                            product: reveal.modelData
                            symbol: root.symbol
                            onTapped: root.pageState.openProduct(reveal.modelData.id)
                        }
                    }
                }
            }
        }
        Column {
            visible: root.pageState ? root.pageState.showFooter : false
            width: parent.width
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
            InventoryFooter { width: parent.width; pageState: root.pageState }
        }
    }
}
