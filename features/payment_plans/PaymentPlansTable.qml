import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.PaymentPlans

// The payment plans on tablet and desktop: reference, kind, name, total, instalment, progress, next due date
// and status; a tap opens the plan, plans with overdue instalments on a red tint; at least 1080 wide.
ScheduleTable {
    id: table

    property PaymentPlansPageState pageState: null
    readonly property color indigo: ZvTheme.isDark ? "#A5B4FC" : "#4F46E5"

    objectName: "paymentPlansTable"
    listState: pageState
    // 1080 for the fixed columns, and enough for the name column to keep its 170.
    actionsWidth: 96
    onRowTapped: (row, index) => { if (pageState) pageState.requestOpen(row.id); }
    overdue: (row) => row.overdueCount >= 1
    emptyState: Component { PaymentPlansEmpty { pageState: table.pageState } }

    rowActions: Component {
        Row {
            spacing: 2
            ZvScheduleAction {
                objectName: "paymentPlansRowOpen"
                icon: ZvIcons.regular(0xF06E)
                label: qsTr("Voir le détail")
                hover: "#4F46E5"
                onPressed: table.pageState.requestOpen(row.id)
            }
            ZvScheduleAction {
                objectName: "paymentPlansRowDelete"
                visible: row.status === "active"
                icon: ZvIcons.regular(0xF2ED)
                label: qsTr("Supprimer")
                hover: "#DC2626"
                webOnly: true
            }
        }
    }

    columns: [referenceColumn, typeColumn, nameColumn, amountColumn, installmentColumn, progressColumn, nextDueColumn, statusColumn]

    readonly property ZvColumn referenceColumn: ZvScheduleReferenceColumn { color: table.indigo; cellName: "paymentPlansRowReference" }
    readonly property ZvColumn typeColumn: ZvColumn {
        label: qsTr("Type"); width: 120
        cell: Component {
            Item {
                implicitWidth: badge.implicitWidth
                implicitHeight: badge.implicitHeight
                PaymentPlansKindBadge { id: badge; supplier: row.isSupplier }
            }
        }
    }
    readonly property ZvColumn nameColumn: ZvScheduleNameColumn {
        label: qsTr("Nom"); minWidth: 170
        name: (row) => row.name || row.customerName || "-"
        detail: (row) => row.description
    }
    readonly property ZvColumn amountColumn: ZvScheduleAmountColumn {
        label: qsTr("Montant total"); sortable: true; sortKey: "total_amount"
        amount: (row) => row.totalAmount
    }
    readonly property ZvColumn installmentColumn: ZvScheduleInstalmentColumn {
        countName: "paymentPlansRowInstallments"
        amount: (row) => Ops.money(table.pageState.perInstallment(row))
        count: (row) => table.pageState.installmentsText(row)
    }
    readonly property ZvColumn progressColumn: ZvScheduleProgressColumn {
        color: "#6366F1"
        percent: (row) => row.progressPercent || 0
        alert: (row) => row.overdueCount > 0
    }
    readonly property ZvColumn nextDueColumn: ZvScheduleNextDueColumn {
        cellName: "paymentPlansNextDue"
        dateName: "paymentPlansNextDueDate"
        due: (row) => table.pageState ? table.pageState.nextDue(row) : ({ hasDate: false })
        overdueCount: (row) => row.overdueCount
    }
    readonly property ZvColumn statusColumn: ZvSchedulePillColumn {
        label: qsTr("Statut"); width: 100; sortable: true; sortKey: "status"
        cellName: "paymentPlansRowStatus"
        text: (row) => table.pageState.statusLabel(row.status)
        tone: (row) => table.pageState.statusTone(row.status || "")
    }
}
