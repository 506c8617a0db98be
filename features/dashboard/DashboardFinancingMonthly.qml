import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Dépenses Mensuelles Fixes" card: one tile per loaded category (credits, payment plans, fixed
// charges) and the monthly total, then the share bar of the categories with its legend.
DashboardCardSection {
    id: root

    required property DashboardCardFeeds feeds
    readonly property var figures: feeds ? feeds.monthlyFigures : ({})
    readonly property var shares: feeds ? feeds.monthlyShares : []
    readonly property var looks: ({
        credits: { label: qsTr("Crédits"), colors: ["#14B8A6", "#06B6D4"] },
        plans: { label: qsTr("Plans de paiement"), colors: ["#6366F1", "#8B5CF6"] },
        fixed: { label: qsTr("Charges fixes"), colors: ["#F97316", "#F59E0B"] }
    })

    objectName: "monthlyExpensesCard"
    icon: ZvIcons.solid(0xf4b9)
    colors: ["#EF4444", "#EA580C"]
    title: qsTr("Dépenses Mensuelles Fixes")
    actionLabel: qsTr("Gérer les charges")
    actionColor: "#EA580C"
    onClicked: root.feeds.controller.go("/fixed-charges")
    body: content
    // A share whose feed could not be read (credits, plans, fixed charges) is said under those read.
    readonly property var failedKeys: feeds && feeds.controller ? feeds.controller.failed : []
    readonly property bool creditsFailed: failedKeys.indexOf("credits") >= 0
    readonly property bool plansFailed: failedKeys.indexOf("payment-plans") >= 0
    readonly property bool fixedFailed: failedKeys.indexOf("fixed-charges") >= 0
    readonly property bool failed: creditsFailed || plansFailed || fixedFailed

    Component {
        id: content
        Column {
            spacing: 16
            DashboardFinancingTileGrid {
                id: tiles
                width: parent.width
                wideColumns: 6
                DashboardFinancingTile {
                    visible: !!root.figures.showCredits
                    width: tiles.tileWidth
                    colors: ["#14B8A6", "#0891B2"]
                    icon: ZvIcons.solid(0xf4c0)
                    iconAtEnd: true
                    label: qsTr("Crédits")
                    // A feed whose last read failed shows no earlier answer's figure.
                    value: root.creditsFailed ? null : (root.figures.credits ?? 0)
                    sub: root.creditsFailed ? "—" : (root.figures.creditsCount ?? 0) + " " + qsTr("Actif")
                }
                DashboardFinancingTile {
                    visible: !!root.figures.showPlans
                    width: tiles.tileWidth
                    colors: ["#6366F1", "#7C3AED"]
                    icon: ZvIcons.regular(0xf073)
                    iconAtEnd: true
                    label: qsTr("Plans de paiement")
                    // A feed whose last read failed shows no earlier answer's figure.
                    value: root.plansFailed ? null : (root.figures.plans ?? 0)
                    sub: root.plansFailed ? "—" : (root.figures.plansCount ?? 0) + " " + qsTr("Actif")
                }
                DashboardFinancingTile {
                    visible: !!root.figures.showFixed
                    width: tiles.tileWidth
                    colors: ["#F97316", "#D97706"]
                    icon: ZvIcons.solid(0xf363)
                    iconAtEnd: true
                    label: qsTr("Charges fixes")
                    // A feed whose last read failed shows no earlier answer's figure.
                    value: root.fixedFailed ? null : (root.figures.fixed ?? 0)
                    sub: root.fixedFailed ? "—" : (root.figures.fixedCount ?? 0) + " " + qsTr("Actif")
                }
                DashboardFinancingTile {
                    objectName: "monthlyTotal"
                    width: tiles.tileWidth
                    colors: ["#DC2626", "#E11D48", "#BE185D"]
                    icon: ZvIcons.solid(0xf4b9)
                    iconAtEnd: true
                    label: qsTr("Total mensuel")
                    // Without every share read the total is not read either.
                    value: root.failed ? null : (root.figures.total !== undefined ? root.figures.total : 0)
                    sub: "/" + qsTr("Mensuel")
                }
            }
            Item {
                id: bar
                objectName: "monthlyShares"
                // The shares of a total not read are not read either.
                visible: root.shares.length > 0 && !root.failed
                width: parent.width
                height: 12
                readonly property real weights: root.shares.reduce((sum, s) => sum + s.weight, 0)
                readonly property real free: width - 4 * Math.max(0, root.shares.length - 1)
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"
                }
                Row {
                    spacing: 4
                    Repeater {
                        model: root.shares
                        ZvGradientCard {
                            required property var modelData
                            width: bar.weights > 0 ? bar.free * modelData.weight / bar.weights : 0
                            height: 12
                            radius: 6
                            gradient: ZvGradients.linear(root.looks[modelData.key].colors)
                        }
                    }
                }
            }
            Flow {
                visible: root.shares.length > 0 && !root.failed
                width: parent.width
                spacing: 14
                Repeater {
                    model: root.shares
                    Row {
                        required property var modelData
                        spacing: 6
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: root.looks[modelData.key].colors[0]
                        }
                        ZvLabel {
                            objectName: "shareLegend"
                            text: root.looks[modelData.key].label + " (" + modelData.percent + "%)"
                            textStyle: ZvText.sans(ZvTheme.textMuted, 11)
                        }
                    }
                }
            }
            DashboardCardFailed {
                visible: root.failed
                width: parent.width
                controller: root.feeds ? root.feeds.controller : null
            }
        }
    }
}
