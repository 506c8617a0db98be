import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Credits

// The credits on tablet and desktop: reference, type, lender, amount, instalment, progress, next due date
// and status; a tap opens the credit, overdue credits on a red tint; at least 1080 wide.
ScheduleTable {
    id: table

    property CreditsPageState pageState: null
    readonly property color teal: ZvTheme.isDark ? "#14B8A6" : "#0D9488"

    objectName: "creditsTable"
    listState: pageState
    actionsWidth: 96
    onRowTapped: (row, index) => { if (pageState) pageState.requestOpen(row.id); }
    overdue: (row) => row.overdueCount >= 1
    emptyState: Component { CreditsEmpty { pageState: table.pageState } }

    rowActions: Component {
        Row {
            spacing: 2
            ZvScheduleAction {
                objectName: "creditsRowOpen"
                icon: ZvIcons.regular(0xF06E)
                label: qsTr("Voir le détail")
                hover: "#0D9488"
                onPressed: table.pageState.requestOpen(row.id)
            }
            ZvScheduleAction {
                objectName: "creditsRowDelete"
                visible: row.status === "active"
                icon: ZvIcons.regular(0xF2ED)
                label: qsTr("Supprimer")
                hover: "#DC2626"
                webOnly: true
            }
        }
    }

    columns: [referenceColumn, typeColumn, lenderColumn, amountColumn, installmentColumn, progressColumn, nextDueColumn, statusColumn]

    readonly property ZvColumn referenceColumn: ZvScheduleReferenceColumn { color: table.teal; cellName: "creditsRowReference" }
    readonly property ZvColumn typeColumn: ZvSchedulePillColumn {
        label: qsTr("Type"); width: 140
        cellName: "creditsRowType"
        maxWidth: 124
        text: (row) => CreditTypes.labelOf(row.creditType, row.creditTypeLabel)
        tone: (row) => CreditTypes.info(row.creditType).tone
        icon: (row) => CreditTypes.info(row.creditType).icon
    }
    readonly property ZvColumn lenderColumn: ZvScheduleNameColumn {
        label: qsTr("Organisme"); sortable: true; sortKey: "lender_name"
        name: (row) => row.name
        detail: (row) => row.contractNumber
    }
    readonly property ZvColumn amountColumn: ZvScheduleAmountColumn {
        label: qsTr("Montant emprunté"); sortable: true; sortKey: "borrowed_amount"
        amount: (row) => row.borrowedAmount
    }
    readonly property ZvColumn installmentColumn: ZvScheduleInstalmentColumn {
        countName: "creditsRowInstallments"
        amount: (row) => row.installmentAmount === null || row.installmentAmount === undefined ? "-" : Ops.money(row.installmentAmount)
        count: (row) => table.pageState.installmentsText(row)
    }
    readonly property ZvColumn progressColumn: ZvScheduleProgressColumn {
        percent: (row) => row.progress * 100
        alert: (row) => row.overdueCount > 0
    }
    readonly property ZvColumn nextDueColumn: ZvScheduleNextDueColumn {
        cellName: "creditsNextDue"
        dateName: "creditsNextDueDate"
        due: (row) => table.pageState ? table.pageState.nextDue(row) : ({ hasDate: false })
        overdueCount: (row) => row.overdueCount
    }
    readonly property ZvColumn statusColumn: ZvSchedulePillColumn {
        label: qsTr("Statut"); width: 100; sortable: true; sortKey: "status"
        cellName: "creditsRowStatus"
        text: (row) => table.pageState.statusLabel(row.status)
        tone: (row) => table.pageState.statusTone(row.status || "")
    }
}
