import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Meilleures ventes" card: the period's best-selling products with their stock gauge (a
// skeleton while the analytics are computed and none is known yet); a catalogue product opens it.
Loader {
    id: root

    property DashboardController controller: null
    readonly property var entries: lists.bestSellers

    objectName: "bestSellersCard"
    sourceComponent: lists.bestSellersComputing ? skeleton : card

    DashboardListFigures {
        id: lists
        controller: root.controller
    }

    Component {
        id: skeleton
        ZvListCardSkeleton { objectName: "bestSellersSkeleton"; rows: 5 }
    }
    Component {
        id: card
        ZvListCard {
            icon: ZvIcons.solid(0xf091)
            title: "Meilleures ventes"
            linkLabel: qsTr("Voir tout")
            onLinkTapped: root.controller.go("/products")
            model: root.entries
            delegate: ZvBestSellerRow {
                id: row
                required index
                required property var modelData
                objectName: "bestSellerRow"
                width: parent ? parent.width : 0
                name: modelData.name
                soldCount: modelData.quantity
                amountLabel: modelData.price
                imageUrl: modelData.image ?? null
                stockBar: modelData.hasStock ? gauge : null
                tappable: modelData.productId !== undefined && modelData.productId !== null
                onTapped: root.controller.go("/products/" + modelData.productId + "/edit")
                Component {
                    id: gauge
                    ZvStockBar {
                        objectName: "bestSellerStock"
                        barWidth: 48
                        percent: row.modelData.stockPercent
                        quantity: row.modelData.stock
                        color: row.modelData.stockColor
                    }
                }
            }
            // Not read (its request failed): said, never "nothing there".
            empty: root.controller && root.controller.failed.indexOf("analytics") >= 0 ? failedState : noneState
            Component {
                id: failedState
                DashboardCardFailed { controller: root.controller }
            }
            Component {
                id: noneState
                ZvListEmpty {
                    objectName: "bestSellersEmpty"
                    icon: ZvIcons.solid(0xf091)
                    message: qsTr("Aucune vente")
                    iconColor: "#FBBF24"
                    background: "#FEFCE8"
                }
            }
        }
    }
}
