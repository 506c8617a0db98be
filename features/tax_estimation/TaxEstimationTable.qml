import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// The estimations on tablet and desktop: year, reference, taxable income, tax, rate, paid, remaining, progress
// and status; a tap opens the detail, rows with overdue advance payments on a red tint; at least 1080 wide.
ZvDataTable {
    id: table

    property TaxEstimationPageState pageState: null
    readonly property color accent: ZvTheme.isDark ? "#818CF8" : "#4F46E5"

    objectName: "taxEstimationTable"
    rows: pageState ? pageState.rows : []
    rowKey: (row) => row.id
    selectable: false
    loading: pageState ? pageState.loading : false
    skeletonRows: 4
    rowHeight: 62
    headerHeight: 40
    card: true
    actionsLabel: qsTr("Actions")
    actionsWidth: 80
    actionsAlwaysVisible: true
    sort: pageState ? pageState.sort : table.sort
    onSortRequested: (sort) => { if (pageState) pageState.setSort(sort.key, sort.ascending); }
    onRowTapped: (row, index) => { if (pageState) pageState.requestOpen(row.id); }
    rowColor: (row, index) => row.overdueAdvanceCount >= 1 ? (ZvTheme.isDark ? "#1FEF4444" : "#0FEF4444") : undefined
    emptyState: Component { TaxEstimationEmpty { pageState: table.pageState } }
    footer: pageState && pageState.showPagination ? pagination : null

    Component {
        id: pagination
        ZvPagination {
            width: table.width
            page: table.pageState.page
            pageSize: table.pageState.perPage
            total: table.pageState.total
            onPageRequested: (page) => table.pageState.page = page
            onPageSizeRequested: (size) => table.pageState.perPage = size
        }
    }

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
    readonly property ZvColumn referenceColumn: ZvColumn {
        label: qsTr("Référence"); width: 120; sortable: true; sortKey: "reference"
        cell: Component {
            ZvCellText {
                objectName: "taxEstimationRowReference"
                text: row.reference ? row.reference : "#" + row.id
                textFormat: Text.PlainText; font.family: ZvText.mono().family; font.pixelSize: 12; font.weight: Font.DemiBold
                color: table.accent; elide: Text.ElideRight; maximumLineCount: 1
            }
        }
    }
    readonly property ZvColumn incomeColumn: ZvColumn {
        label: qsTr("Revenu imposable"); width: 130; flex: 1; sortable: true; sortKey: "total_taxable_income"
        cell: Component { ZvCellText { text: Ops.money(row.totalTaxableIncome) } }
    }
    readonly property ZvColumn taxColumn: ZvColumn {
        label: qsTr("Impôt estimé"); width: 120; flex: 1; sortable: true; sortKey: "estimated_tax"
        cell: Component { ZvCellText { text: Ops.money(row.estimatedTax); font.weight: Font.DemiBold } }
    }
    readonly property ZvColumn rateColumn: ZvColumn {
        label: qsTr("Taux effectif"); priority: 2; width: 100; sortable: true; sortKey: "effective_tax_rate"
        cell: Component { ZvCellText { text: TaxLooks.rate(row.effectiveTaxRate) } }
    }
    readonly property ZvColumn paidColumn: ZvColumn {
        label: qsTr("Déjà payé"); priority: 1; width: 120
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
    readonly property ZvColumn progressColumn: ZvColumn {
        label: qsTr("Progression"); priority: 3; width: 140
        cell: Component { ZvScheduleProgress { width: 120; percent: row.progressPercent || 0; alert: row.overdueAdvanceCount > 0; color: "#6366F1"; barHeight: 8 } }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut"); width: 120; sortable: true; sortKey: "status"
        cell: Component {
            Column {
                spacing: 2
                ZvSchedulePill { objectName: "taxEstimationRowStatus"; label: TaxLooks.statusLabel(row.status); tone: TaxLooks.statusTone(row.status) }
                TaxOverdueLabel { visible: row.overdueAdvanceCount >= 1; count: row.overdueAdvanceCount }
            }
        }
    }
}
