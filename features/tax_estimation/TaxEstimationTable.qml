import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.TaxEstimation

// The estimations on tablet and desktop: year, reference, taxable income, tax, rate, paid, remaining, progress
// and status; a tap opens the detail, rows with overdue advance payments on a red tint; at least 1080 wide.
ScheduleTable {
    id: table

    property TaxEstimationPageState pageState: null
    readonly property color accent: ZvTheme.isDark ? "#818CF8" : "#4F46E5"

    objectName: "taxEstimationTable"
    listState: pageState
    skeletonRows: 4
    onRowTapped: (row, index) => { if (pageState) pageState.requestOpen(row.id); }
    overdue: (row) => row.overdueAdvanceCount >= 1
    emptyState: Component { TaxEstimationEmpty { pageState: table.pageState } }

    rowActions: Component {
        Row {
            spacing: 2
            ZvScheduleAction {
                objectName: "taxEstimationRowOpen"
                icon: ZvIcons.regular(0xF06E)
                label: qsTr("Détail estimation")
                hover: "#4F46E5"
                onPressed: table.pageState.requestOpen(row.id)
            }
            ZvScheduleAction {
                objectName: "taxEstimationRowDelete"
                visible: row.status === "active"
                icon: ZvIcons.regular(0xF2ED)
                label: qsTr("Supprimer")
                hover: "#DC2626"
                onPressed: table.pageState.requestDelete(row.id)
            }
        }
    }

    columns: [yearColumn, referenceColumn, incomeColumn, taxColumn, rateColumn, paidColumn, remainingColumn, progressColumn, statusColumn]

    readonly property ZvColumn yearColumn: ZvColumn {
        label: qsTr("Année"); width: 100; sortable: true; sortKey: "year"
        cell: Component {
            Row {
                spacing: 6
                ZvCellText { text: String(row.year); font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
                ZvSchedulePill { visible: row.isComplementary; label: qsTr("Compl."); tone: TaxLooks.statusTone("archived"); anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
    readonly property ZvColumn referenceColumn: ZvScheduleReferenceColumn { color: table.accent; cellName: "taxEstimationRowReference" }
    readonly property ZvColumn incomeColumn: ZvColumn {
        label: qsTr("Revenu imposable"); width: 130; flex: 1; sortable: true; sortKey: "total_taxable_income"
        cell: Component { ZvCellText { text: Ops.money(row.totalTaxableIncome) } }
    }
    readonly property ZvColumn taxColumn: ZvColumn {
        label: qsTr("Impôt estimé"); width: 120; flex: 1; sortable: true; sortKey: "estimated_tax"
        cell: Component { ZvCellText { text: Ops.money(row.estimatedTax); font.weight: Font.DemiBold } }
    }
    readonly property ZvColumn rateColumn: ZvColumn {
        label: qsTr("Taux effectif"); width: 100; sortable: true; sortKey: "effective_tax_rate"
        cell: Component { ZvCellText { text: TaxLooks.rate(row.effectiveTaxRate) } }
    }
    readonly property ZvColumn paidColumn: ZvColumn {
        label: qsTr("Déjà payé"); width: 120
        cell: Component {
            Column {
                ZvCellText { text: Ops.money(row.alreadyPaid); color: (row.hasFullDetail ? row.totalAdvancePaid > 0 : row.alreadyPaid > 0) ? "#059669" : ZvTheme.textMuted }
                ZvCellText { text: row.paidAdvanceCount + "/4 VA"; color: ZvTheme.textMuted; font.pixelSize: 11 }
            }
        }
    }
    readonly property ZvColumn remainingColumn: ZvColumn {
        label: qsTr("Reste"); width: 120
        cell: Component { ZvCellText { text: Ops.money(row.remainingTax); color: row.remainingTax > 0 ? "#D97706" : "#059669" } }
    }
    readonly property ZvColumn progressColumn: ZvScheduleProgressColumn {
        width: 140
        barWidth: 120
        color: "#6366F1"
        percent: (row) => row.progressPercent || 0
        alert: (row) => row.overdueAdvanceCount > 0
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut"); width: 120; sortable: true; sortKey: "status"
        cell: Component {
            Column {
                spacing: 2
                ZvSchedulePill { objectName: "taxEstimationRowStatus"; label: TaxLooks.statusLabel(row.status); tone: TaxLooks.statusTone(row.status) }
                TaxOverdueLabel { visible: row.overdueAdvanceCount >= 1; count: row.overdueAdvanceCount; maximumWidth: statusColumn.width - 16 }
            }
        }
    }
}
