import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Plans de paiement" card: what is to pay (supplier plans) and to receive, the monthly and
// average instalments, then the plans, next due date first; "Aucun plan actif" without plans.
DashboardCardSection {
    id: root

    required property DashboardCardFeeds feeds
    readonly property var figures: feeds ? feeds.plansFigures : ({})
    readonly property var rows: feeds ? feeds.plansRows : null
    readonly property int overdue: figures.overdue ?? 0

    objectName: "paymentPlansCard"
    icon: ZvIcons.regular(0xf073)
    colors: ["#6366F1", "#7C3AED"]
    title: qsTr("Plans de paiement")
    trailing: overdue > 0 ? overduePill : null
    actionLabel: qsTr("Voir tout")
    onClicked: root.feeds.controller.go("/payment-plans")
    // A feed that could not be read is said, never "no plan" nor "no credit".
    readonly property bool failed: !!feeds && !!feeds.controller && feeds.controller.failed.indexOf("payment-plans") >= 0
    body: failed ? failedState : !rows || rows.empty ? empty : content
    Component {
        id: failedState
        DashboardCardFailed { controller: root.feeds.controller }
    }

    Component {
        id: overduePill
        DashboardFinancingOverdue { count: root.overdue }
    }
    Component {
        id: empty
        DashboardFinancingEmpty { icon: ZvIcons.regular(0xf073); message: qsTr("Aucun plan actif") }
    }
    Component {
        id: content
        Column {
            spacing: 16
            DashboardFinancingTileGrid {
                id: tiles
                width: parent.width
                wideColumns: 5
                DashboardFinancingTile {
                    width: tiles.tileWidth
                    colors: ["#F97316", "#EA580C", "#B45309"]
                    icon: ZvIcons.solid(0xf0aa)
                    label: qsTr("A payer")
                    value: root.figures.toPay ?? 0
                    sub: (root.figures.payCount ?? 0) + " " + qsTr("plans")
                }
                DashboardFinancingTile {
                    width: tiles.tileWidth
                    colors: ["#6366F1", "#4F46E5", "#6D28D9"]
                    icon: ZvIcons.solid(0xf0ab)
                    label: qsTr("A recevoir")
                    value: root.figures.toReceive ?? 0
                    sub: (root.figures.receiveCount ?? 0) + " " + qsTr("plans")
                }
                DashboardFinancingTile {
                    width: tiles.tileWidth
                    colors: ["#8B5CF6", "#9333EA", "#4338CA"]
                    icon: ZvIcons.solid(0xf81d)
                    label: qsTr("Total restant")
                    value: (root.figures.toPay ?? 0) + (root.figures.toReceive ?? 0)
                }
                DashboardFinancingTile {
                    width: tiles.tileWidth
                    colors: ["#F59E0B", "#F97316", "#EF4444"]
                    icon: ZvIcons.regular(0xf274)
                    label: qsTr("Mensualité totale")
                    value: root.figures.monthly ?? 0
                }
                DashboardFinancingTile {
                    width: tiles.tileWidth
                    colors: ["#4F46E5", "#7C3AED", "#7E22CE"]
                    icon: ZvIcons.regular(0xf080)
                    label: qsTr("Mensualité moyenne")
                    value: root.figures.average ?? 0
                }
            }
            DashboardFinancingList {
                width: parent.width
                rows: root.rows
                pageState: root.feeds.controller
                subtitleOf: row => (row.subtitleKind === "Fournisseur" ? qsTr("Fournisseur") : qsTr("Client")) + (row.reference ? " · " + row.reference : "")
            }
        }
    }
}
