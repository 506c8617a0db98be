import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Crédits en cours" card: four key-figure tiles and the active credits, next due date first;
// "Aucun crédit actif" when the backend counts none.
DashboardCardSection {
    id: root

    required property DashboardCardFeeds feeds
    readonly property var figures: feeds ? feeds.creditsFigures : ({})
    readonly property var rows: feeds ? feeds.creditsRows : null
    readonly property int active: feeds && feeds.creditsLoaded ? figures.active : (rows ? rows.count : 0)
    readonly property int overdue: figures.overdue ?? 0

    function count(v) { return String(v < 0 ? -Math.round(-v) : Math.round(v)) }

    objectName: "creditsCard"
    icon: ZvIcons.solid(0xf4c0)
    colors: ["#14B8A6", "#0891B2"]
    title: qsTr("Crédits en cours")
    trailing: overdue > 0 ? overduePill : null
    actionLabel: qsTr("Voir tout")
    actionColor: "#0D9488"
    onClicked: root.feeds.controller.go("/credits")
    // A feed that could not be read is said, never "no plan" nor "no credit".
    readonly property bool failed: !!feeds && !!feeds.controller && feeds.controller.failed.indexOf("credits") >= 0
    body: failed ? failedState : active === 0 ? empty : content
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
        DashboardFinancingEmpty { icon: ZvIcons.solid(0xf4c0); message: qsTr("Aucun crédit actif") }
    }
    Component {
        id: content
        Column {
            spacing: 16
            DashboardFinancingTileGrid {
                id: tiles
                width: parent.width
                wideColumns: 4
                DashboardFinancingTile {
                    width: tiles.tileWidth
                    colors: ["#14B8A6", "#0D9488", "#0E7490"]
                    icon: ZvIcons.solid(0xf4c0)
                    label: qsTr("Crédits actifs")
                    value: root.active
                    format: v => root.count(v)
                }
                DashboardFinancingTile {
                    width: tiles.tileWidth
                    colors: ["#06B6D4", "#0891B2", "#0F766E"]
                    icon: ZvIcons.solid(0xf4b9)
                    label: qsTr("Capital restant")
                    value: root.figures.remaining ?? 0
                }
                DashboardFinancingTile {
                    width: tiles.tileWidth
                    colors: ["#10B981", "#059669", "#0D9488"]
                    icon: ZvIcons.regular(0xf274)
                    label: qsTr("Mensualité totale")
                    value: root.figures.monthly ?? 0
                }
                DashboardFinancingTile {
                    width: tiles.tileWidth
                    colors: root.overdue > 0 ? ["#EF4444", "#DC2626", "#BE123C"] : ["#9CA3AF", "#6B7280", "#4B5563"]
                    icon: ZvIcons.solid(0xf071)
                    label: qsTr("En retard")
                    value: root.overdue
                    format: v => root.count(v)
                }
            }
            DashboardFinancingList {
                visible: !!root.rows && !root.rows.empty
                width: parent.width
                rows: root.rows
                pageState: root.feeds.controller
                subtitleOf: row => row.subtitle
            }
        }
    }
}
