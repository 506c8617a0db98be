import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Reports

// The reports page ("/reports"): the header with the period and reset, the key figures (or the franchise card), the
// turnover chart, the two VAT tables, the transactions by payment type and the two stock sections.
OpsPage {
    id: root

    readonly property alias pageState: st
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)
    readonly property var k: st.kpis
    readonly property var totals: st.vatTotals
    readonly property bool showBody: !st.hasError || st.hasSnapshot
    readonly property bool firstLoading: st.loading && !st.hasSnapshot

    function gradient(colors) {
        return ZvGradients.linear(colors, [], Qt.point(-1, -1), Qt.point(1, 1));
    }
    function money(value) {
        return value === undefined || value === null ? "..." : Ops.money(value);
    }

    objectName: "reportsPage"
    color: ZvTheme.pageBg

    ReportsPageState {
        id: st
        objectName: "reportsPageState"
        context: AppServices.pageContext
    }

    Column {
        width: parent.width
        spacing: 20

        ZvDemoTarget {
            targetId: "reports.header"
            width: parent.width
            height: header.implicitHeight
            ZvPageHeader {
                id: header
                width: parent.width
                title: qsTr("Rapports")
                subtitle: qsTr("Analyse et exports par période")
                icon: ZvIcons.solid(0xF080)
                gradient: root.gradient(["#FF6366F1", "#FF7C3AED"])
                actions: [
                    Component {
                        ZvDemoTarget {
                            targetId: "reports.period"
                            implicitWidth: period.implicitWidth
                            implicitHeight: 58
                            ZvDateRangeButton {
                                id: period
                                objectName: "reportsPeriod"
                                width: 220
                                height: 58
                                controlHeight: 58
                                label: qsTr("Période")
                                range: ZvDates.range(st.rangeStart, st.rangeEnd)
                                presets: [0, 1, 2, 3, 4, 6, 7]
                                lastSelectableDay: new Date()
                                onChanged: (range, preset) => st.setRange(range.first, range.last)
                            }
                        }
                    },
                    Component {
                        Item {
                            implicitWidth: 34
                            implicitHeight: 58
                            ZvIconButton {
                                objectName: "reportsReset"
                                anchors.centerIn: parent
                                size: 34
                                icon: ZvIcons.solid(0xF021)
                                tooltip: qsTr("Réinitialiser")
                                onClicked: st.reset()
                            }
                        }
                    }
                ]
            }
        }

        Rectangle {
            objectName: "reportsPartial"
            visible: st.partial
            width: parent.width
            height: visible ? partialText.implicitHeight + 20 : 0
            radius: 10
            color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.12) : "#FFFBEB"
            border.color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.3) : "#FDE68A"
            ZvLabel {
                id: partialText
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                wrapMode: Text.WordWrap
                text: qsTr("Les chiffres sont partiels : la période compte plus de documents ou de transactions que la page ne peut en lire. Choisissez une période plus courte.")
                textStyle: ZvText.sm(ZvTheme.isDark ? "#FCD34D" : "#92400E")
            }
        }

        // Error without figures: the error card alone.
        ZvCard {
            objectName: "reportsError"
            visible: !root.showBody
            width: parent.width
            OpsErrorState {
                width: parent.width
                message: st.error
                onRetryRequested: st.retry()
            }
        }

        ZvDemoTarget {
            targetId: "reports.kpis"
            visible: root.showBody
            width: parent.width
            height: kpiLoader.height
            Loader {
                id: kpiLoader
                width: parent.width
                sourceComponent: root.firstLoading ? kpiSkeletons : (st.hasSnapshot ? (st.franchise ? franchiseKpis : vatKpis) : null)
                height: item ? item.implicitHeight : 0
            }
        }

        ZvDemoTarget {
            targetId: "reports.turnover"
            visible: root.showBody
            width: parent.width
            height: turnover.implicitHeight
            ReportSection {
                id: turnover
                objectName: "reportsTurnover"
                width: parent.width
                title: qsTr("Chiffre d'affaires")
                icon: ZvIcons.solid(0xF201)
                tint: -1
                trailing: Component {
                    Row {
                        spacing: 8
                        ReportRangeSegment {
                            objectName: "reportsTurnoverMode"
                            value: st.turnoverMode
                            options: [{ value: "thismonth", label: qsTr("Ce mois") }, { value: "month", label: qsTr("Mois") }, { value: "year", label: qsTr("Année") }]
                            onChosen: (value) => st.turnoverMode = value
                        }
                        // The accent gradient from the top left to the bottom right, darker while hovered.
                        Item {
                            id: menuButton
                            objectName: "reportsTurnoverExport"
                            visible: st.hasSnapshot
                            width: 52
                            height: 30
                            ZvGradientBox {
                                anchors.fill: parent
                                radius: 8
                                gradient: ZvGradients.linear(menuArea.hovered ? ["#4F46E5", "#7C3AED"] : ["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                            }
                            Row {
                                anchors.centerIn: parent
                                spacing: 4
                                ZvIcon { icon: ZvIcons.solid(0xF019); size: 12; color: "white" }
                                ZvIcon { icon: ZvIcons.solid(0xF078); size: 8; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                            }
                            ZvHover {
                                id: menuArea
                                anchors.fill: parent
                                onTapped: {
                                    const request = ZvOverlays.popover(menuButton, turnoverMenu, { alignRight: true, width: 150, gap: 6 });
                                    const finish = result => { if (result === "csv" && root) st.exportCsv("turnover"); };
                                    if (request.done)
                                        finish(request.result);
                                    else
                                        request.completed.connect(finish);
                                }
                            }
                        }
                    }
                }
                Column {
                    width: parent.width
                    padding: 16
                    spacing: 8
                    Item {
                        width: parent.width - 32
                        height: root.mobile ? 224 : 256
                        ZvSkeletonLines { anchors.fill: parent; visible: root.firstLoading; lines: 6 }
                        ReportTurnoverChart {
                            anchors.fill: parent
                            visible: !root.firstLoading
                            labels: st.series.labels || []
                            sales: st.series.sales || []
                            purchases: st.series.purchases || []
                        }
                    }
                    ReportTurnoverLegend {}
                }
            }
        }

        ZvDemoTarget {
            targetId: "reports.vat"
            visible: root.showBody && (!st.hasSnapshot || !st.franchise)
            width: parent.width
            height: visible ? vatGrid.height : 0
            ReportGrid {
                id: vatGrid
                width: parent.width
                spacing: 20
                columnsFor: (w) => w >= 900 ? 2 : 1
                ReportVatSection { width: vatGrid.spanWidth(1); page: root; sales: true }
                ReportVatSection { width: vatGrid.spanWidth(1); page: root; sales: false }
            }
        }

        ZvDemoTarget {
            targetId: "reports.transactions"
            visible: root.showBody
            width: parent.width
            height: transactions.implicitHeight
            ReportSection {
                id: transactions
                objectName: "reportsTransactions"
                width: parent.width
                title: qsTr("Transactions par type")
                icon: ZvIcons.solid(0xF362)
                tint: 0
                trailing: st.hasSnapshot ? txExports : null
                ReportGrid {
                    id: txGrid
                    x: 16
                    width: parent.width - 32
                    topPadding: 16
                    bottomPadding: 16
                    spacing: 12
                    columnsFor: (w) => w >= 700 ? 5 : 1
                    Item {
                        width: txGrid.spanWidth(2)
                        height: 192
                        ZvSpinner { anchors.centerIn: parent; visible: root.firstLoading; size: 24 }
                        ReportDonut { anchors.fill: parent; visible: !root.firstLoading; rows: st.txRows }
                    }
                    ReportTable {
                        objectName: "reportsTxTable"
                        width: txGrid.spanWidth(3)
                        loading: root.firstLoading
                        rows: st.txRows
                        maxBodyHeight: 1000
                        columns: [
                            { label: qsTr("Type"), flex: 5, footer: qsTr("Total").toUpperCase(), cell: paymentCell },
                            { label: qsTr("Nb"), flex: 2, right: true, footer: Ops.number(root.totals.txCount || 0), cell: countCell },
                            { label: qsTr("Montant"), flex: 4, right: true, footer: Ops.money(root.totals.txTotal || 0), footerColor: "#4F46E5", cell: sumCell },
                            { label: qsTr("%"), flex: 2, right: true, footer: "100%", cell: shareCell }
                        ]
                    }
                }
            }
        }

        ReportStockMoves { visible: root.showBody; width: parent.width; page: root }
        ReportStockSnapshot { visible: root.showBody; width: parent.width; page: root }
    }

    Component {
        id: txExports
        ReportExportPair { csvAction: () => st.exportCsv("transactions") }
    }
    Component {
        id: turnoverMenu
        Rectangle {
            id: menu
            implicitWidth: 150
            implicitHeight: menuColumn.implicitHeight + 8
            radius: 10
            color: ZvTheme.surface
            border.color: ZvTheme.border
            Column {
                id: menuColumn
                x: 4
                y: 4
                width: parent.width - 8
                ReportMenuItem { objectName: "reportsMenuCsv"; width: parent.width; icon: ZvIcons.solid(0xF15B); iconColor: "#6366F1"; label: qsTr("CSV"); action: () => menu.ZvOverlay.close("csv") }
                ReportMenuItem { objectName: "reportsMenuPdf"; width: parent.width; icon: ZvIcons.solid(0xF1C1); iconColor: "#8B5CF6"; label: qsTr("PDF"); hint: ReportTexts.webOnly }
            }
        }
    }
    Component {
        id: paymentCell
        Row {
            spacing: 6
            Rectangle {
                width: 20
                height: 20
                radius: 5
                color: ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.2) : "#EEF2FF"
                ZvIcon {
                    anchors.centerIn: parent
                    size: 10
                    color: "#6366F1"
                    icon: row.icon.style === "regular" ? ZvIcons.regular(row.icon.code) : (row.icon.style === "brands" ? ZvIcons.brands(row.icon.code) : ZvIcons.solid(row.icon.code))
                }
            }
            ReportCellText { width: parent.parent.width - 26; anchors.verticalCenter: parent.verticalCenter; text: row.label; bold: true }
        }
    }
    Component { id: countCell; ReportCellText { alignRight: true; text: Ops.number(row.count) } }
    Component { id: sumCell; ReportCellText { alignRight: true; text: Ops.money(row.sum) } }
    Component { id: shareCell; ReportCellText { alignRight: true; text: ReportTexts.pct(row.share) + "%"; tone: ZvTheme.textMuted } }

    Component {
        id: kpiSkeletons
        ReportGrid {
            id: g
            width: parent ? parent.width : 0
            spacing: 12
            columnsFor: (w) => w >= 1000 ? 4 : 2
            Repeater {
                model: [["#FF818CF8", "#FF6366F1", "#FF7C3AED"], ["#FFA78BFA", "#FF8B5CF6", "#FF9333EA"], ["#FF6366F1", "#FF7C3AED", "#FF7E22CE"], ["#FFA855F7", "#FF9333EA", "#FF4338CA"]]
                ZvKpiSkeleton { required property var modelData; width: g.spanWidth(1); height: 104 }
            }
        }
    }
    Component {
        id: vatKpis
        ReportGrid {
            id: g
            width: parent ? parent.width : 0
            spacing: 12
            columnsFor: (w) => w >= 1000 ? 4 : 2
            ReportKpiTile {
                objectName: "reportsKpiCollected"
                width: g.spanWidth(1)
                title: qsTr("TVA collectée")
                numeric: st.detailsLoading ? undefined : root.k.salesTax
                valueText: st.detailsLoading ? "..." : "—"
                caption: "€"
                icon: ZvIcons.solid(0xF0AA)
                gradient: root.gradient(["#FF818CF8", "#FF6366F1", "#FF7C3AED"])
            }
            ReportKpiTile {
                objectName: "reportsKpiDeductible"
                width: g.spanWidth(1)
                title: qsTr("TVA déductible")
                numeric: st.detailsLoading ? undefined : root.k.purchasesTax
                valueText: st.detailsLoading ? "..." : "—"
                caption: "€"
                icon: ZvIcons.solid(0xF0AB)
                gradient: root.gradient(["#FFA78BFA", "#FF8B5CF6", "#FF9333EA"])
            }
            ReportKpiTile {
                objectName: "reportsKpiNet"
                width: g.spanWidth(1)
                title: qsTr("TVA nette")
                numeric: st.detailsLoading ? undefined : root.k.netVat
                valueText: st.detailsLoading ? "..." : "—"
                caption: root.k.netVat === null ? "€" : "€ " + (root.k.netVat >= 0 ? qsTr("à payer") : qsTr("à récupérer"))
                valueColor: root.k.netVat >= 0 ? "white" : "#FDE68A"
                icon: ZvIcons.solid(0xF24E)
                gradient: root.gradient(["#FF6366F1", "#FF7C3AED", "#FF7E22CE"])
            }
            ReportTxTile { width: g.spanWidth(1); count: root.k.transactions || 0; gradient: root.gradient(["#FFA855F7", "#FF9333EA", "#FF4338CA"]) }
        }
    }
    Component {
        id: franchiseKpis
        ReportGrid {
            id: g
            width: parent ? parent.width : 0
            spacing: 12
            columnsFor: (w) => w >= 1000 ? 4 : 2
            ReportFranchiseCard {
                width: g.spanWidth(3)
                threshold: root.k.threshold || 0
                turnover: root.k.yearHt || 0
                percent: root.k.percent || 0
                remaining: root.k.left || 0
                gradient: root.gradient(percent >= 90 ? ["#FFF43F5E", "#FFE11D48", "#FFB91C1C"] : (percent >= 75 ? ["#FFFBBF24", "#FFF59E0B", "#FFEA580C"] : ["#FF34D399", "#FF10B981", "#FF0D9488"]))
            }
            ReportTxTile { width: g.spanWidth(1); count: root.k.transactions || 0; gradient: root.gradient(["#FFA855F7", "#FF9333EA", "#FF4338CA"]) }
        }
    }
}
