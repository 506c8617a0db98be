import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The key figures in one wide tile: as a gradient block of four columns (hero) or as four compact
// gradient tiles in a row that wraps (summary). Sales, VAT balance, transactions, profit.
Item {
    id: root

    property DashboardController controller: null
    property bool hero: false

    readonly property var sales: figures.sales
    readonly property var vat: figures.vat
    readonly property var tx: figures.transactions
    readonly property var profit: figures.profit
    readonly property var toneColors: ({ "none": undefined, "recoverable": "#6EE7B7", "due": "#FCD34D" })

    function money(v) { return DashboardFigureText.money(v) }
    function percent(v) { return DashboardFigureText.percent(v) }

    objectName: "statsOverview"
    implicitHeight: (loader.item ? loader.item.implicitHeight : 0) + (retry.visible ? retry.height + 8 : 0)

    DashboardStatFigures {
        id: figures
        controller: root.controller
    }

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.hero ? blockComponent : tilesComponent
    }
    // The invoices of the period not counted: "—" in their row, and the way to read them again.
    DashboardRetryButton {
        id: retry
        objectName: "statsOverviewRetry"
        visible: !!root.controller && root.controller.failed.indexOf("invoiceCount") >= 0
        anchors.right: parent.right
        y: loader.item ? loader.item.implicitHeight + 8 : 0
        controller: root.controller
    }

    Component {
        id: blockComponent
        ZvStatBlock {
            id: block
            objectName: "statsHeroBlock"
            width: root.width
            minimumColumnWidth: 230
            readonly property ZvStatRow bankRow: ZvStatRow {
                label: qsTr("Solde bancaire")
                numericValue: root.tx.bankBalance
                formatter: v => root.money(v)
                valueColor: root.tx.bankBalance < 0 ? "#FCA5A5" : undefined
            }
            readonly property ZvStatRow unpaidRow: ZvStatRow {
                label: qsTr("Factures impayées")
                numericValue: root.tx.unpaidTotal
                formatter: v => root.money(v)
                valueColor: root.tx.unpaidTotal > 0.005 ? "#FCD34D" : undefined
            }
            readonly property ZvStatRow marginRow: ZvStatRow {
                label: qsTr("Marge")
                numericValue: root.profit.ratio
                formatter: v => root.percent(v)
            }
            readonly property ZvStatRow growthRow: ZvStatRow {
                label: qsTr("Évolution")
                valueText: root.profit.growthText ?? ""
                numericValue: root.profit.hasGrowth ? Math.abs(root.profit.growth) : undefined
                formatter: root.profit.hasGrowth ? (v => (root.profit.growth >= 0 ? "↑ " : "↓ ") + root.percent(v)) : null
                valueColor: !root.profit.hasGrowth ? Qt.rgba(1, 1, 1, 0.54) : (root.profit.growth >= 0 ? "#6EE7B7" : "#FCA5A5")
            }
            columns: [
                ZvStatColumn {
                    icon: ZvIcons.solid(0xf555)
                    label: qsTr("Chiffre d'affaires")
                    numericValue: root.sales.ttc
                    formatter: v => root.money(v)
                    rows: [
                        ZvStatRow { label: qsTr("Net (HT)"); numericValue: root.sales.ht; formatter: v => root.money(v) },
                        ZvStatRow { label: qsTr("Aujourd'hui (TTC)"); icon: ZvIcons.solid(0xf0e7); valueColor: "#FDE68A"; numericValue: root.sales.today; formatter: v => root.money(v) },
                        ZvStatRow { label: qsTr("Ventes totales"); numericValue: root.sales.invoiceCount; formatter: v => String(Math.round(v)) }
                    ]
                },
                ZvStatColumn {
                    icon: ZvIcons.solid(0x25)
                    label: root.vat.balanceLabel ?? ""
                    numericValue: root.vat.balance
                    formatter: v => root.money(v)
                    valueColor: root.toneColors[root.vat.balanceTone]
                    rows: [
                        ZvStatRow { label: qsTr("TVA collectée"); numericValue: root.vat.collected; formatter: v => root.money(v) },
                        ZvStatRow { label: qsTr("TVA déductible"); numericValue: root.vat.deductible; formatter: v => root.money(v) },
                        ZvStatRow {
                            label: qsTr("Solde restant non réglé")
                            numericValue: root.vat.remainingDue
                            formatter: v => root.money(v)
                            valueColor: root.vat.remainingDue > 0.005 ? "#FCD34D" : "#6EE7B7"
                        }
                    ]
                },
                ZvStatColumn {
                    icon: ZvIcons.solid(0xe528)
                    label: qsTr("Transactions")
                    numericValue: root.tx.total
                    formatter: v => root.money(v)
                    rows: root.tx.bankLinked ? [block.bankRow, block.unpaidRow] : [block.unpaidRow]
                    trailing: root.tx.bankLinked ? pillComponent : null
                },
                ZvStatColumn {
                    icon: ZvIcons.solid(0xf201)
                    label: qsTr("Bénéfice")
                    numericValue: root.profit.profit
                    formatter: v => root.money(v)
                    valueColor: root.profit.profit >= 0 ? "#6EE7B7" : "#FCA5A5"
                    note: qsTr("comparé à {start} - {end}").replace("{start}", root.profit.previousStart ?? "").replace("{end}", root.profit.previousEnd ?? "")
                    rows: [block.marginRow, block.growthRow]
                }
            ]
        }
    }

    Component {
        id: pillComponent
        DashboardStatBankPill { expired: root.tx.bankExpired === true }
    }

    Component {
        id: tilesComponent
        Flow {
            id: flow
            objectName: "statsSummaryTiles"
            readonly property int columns: DashboardFigureText.summaryColumns(width)
            readonly property real tileWidth: (width - (columns - 1) * 12) / columns
            width: root.width
            spacing: 12
            DashboardStatsOverviewTile {
                width: flow.tileWidth
                colors: ["#4F46E5", "#6D28D9"]
                icon: ZvIcons.solid(0xf555)
                title: qsTr("Chiffre d'affaires")
                value: root.sales.ttc
                subtitle: qsTr("Net (HT)") + " · " + root.money(root.sales.ht)
            }
            DashboardStatsOverviewTile {
                width: flow.tileWidth
                colors: ["#3B82F6", "#4F46E5"]
                icon: ZvIcons.solid(0x25)
                title: root.vat.balanceLabel ?? ""
                value: root.vat.balance
                valueColor: root.vat.recoverable ? "#A7F3D0" : undefined
                subtitle: qsTr("TVA collectée") + " " + DashboardFigureText.number(root.vat.collected) + " · "
                          + qsTr("TVA déductible") + " " + DashboardFigureText.number(root.vat.deductible)
            }
            DashboardStatsOverviewTile {
                width: flow.tileWidth
                colors: ["#0EA5E9", "#2563EB"]
                icon: ZvIcons.solid(0xf362)
                title: qsTr("Transactions")
                value: root.tx.total
                subtitle: qsTr("Factures impayées") + " · " + root.money(root.tx.unpaidTotal)
            }
            DashboardStatsOverviewTile {
                objectName: "summaryProfitTile"
                width: flow.tileWidth
                colors: ["#8B5CF6", "#9333EA"]
                icon: ZvIcons.solid(0xf201)
                title: qsTr("Bénéfice")
                value: root.profit.profit
                valueColor: root.profit.profit < 0 ? "#FECACA" : undefined
                subtitle: qsTr("Marge") + " " + root.percent(root.profit.ratio)
                          + (root.profit.hasGrowth ? " · " + qsTr("Évolution") + " " + (root.profit.growth >= 0 ? "+" : "−") + root.percent(Math.abs(root.profit.growth)) : "")
            }
        }
    }
}
