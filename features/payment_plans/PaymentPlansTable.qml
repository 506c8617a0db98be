import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// The payment plans on tablet and desktop: reference, kind, name, total, instalment, progress, next due date
// and status; a tap opens the plan, plans with overdue instalments on a red tint; at least 1080 wide.
ZvDataTable {
    id: table

    property PaymentPlansPageState pageState: null
    readonly property color indigo: ZvTheme.isDark ? "#A5B4FC" : "#4F46E5"

    objectName: "paymentPlansTable"
    rows: pageState ? pageState.rows : []
    rowKey: (row) => row.id
    selectable: false
    loading: pageState ? pageState.loading : false
    skeletonRows: 5
    rowHeight: 62
    headerHeight: 40
    card: true
    // 1080 for the fixed columns, and enough for the name column to keep its 170.
    actionsLabel: qsTr("Actions")
    actionsWidth: 96
    actionsAlwaysVisible: true
    sort: pageState ? pageState.sort : table.sort
    onSortRequested: (sort) => { if (pageState) pageState.setSort(sort.key, sort.ascending); }
    onRowTapped: (row, index) => { if (pageState) pageState.requestOpen(row.id); }
    rowColor: (row, index) => row.overdueCount >= 1 ? (ZvTheme.isDark ? "#1FEF4444" : "#0FEF4444") : undefined
    emptyState: Component { PaymentPlansEmpty { pageState: table.pageState } }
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

    readonly property ZvColumn referenceColumn: ZvColumn {
        label: qsTr("Référence"); width: 120; sortable: true; sortKey: "reference"
        cell: Component {
            ZvCellText {
                objectName: "paymentPlansRowReference"
                text: row.reference ? row.reference : "#" + row.id
                textFormat: Text.PlainText; font.family: ZvText.mono().family; font.pixelSize: 12; font.weight: Font.DemiBold
                color: table.indigo; elide: Text.ElideRight; maximumLineCount: 1
            }
        }
    }
    readonly property ZvColumn typeColumn: ZvColumn {
        label: qsTr("Type"); priority: 2; width: 120
        cell: Component {
            Item {
                implicitWidth: badge.implicitWidth
                implicitHeight: badge.implicitHeight
                PaymentPlansKindBadge { id: badge; supplier: row.isSupplier }
            }
        }
    }
    readonly property ZvColumn nameColumn: ZvColumn {
        label: qsTr("Nom"); flex: 2; minWidth: 170
        cell: Component {
            Column {
                width: parent ? parent.width : 0
                ZvCellText {
                    width: parent.width
                    text: row.name || row.customerName || "-"
                    textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1; font.weight: Font.Medium
                }
                ZvCellText {
                    visible: !!row.description
                    width: parent.width
                    text: row.description || ""
                    textFormat: Text.PlainText; color: ZvTheme.textMuted; font.pixelSize: 11; elide: Text.ElideRight; maximumLineCount: 1
                }
            }
        }
    }
    readonly property ZvColumn amountColumn: ZvColumn {
        label: qsTr("Montant total"); width: 140; sortable: true; sortKey: "total_amount"
        cell: Component {
            Column {
                ZvCellText { text: Ops.money(row.totalAmount); font.weight: Font.DemiBold }
                ZvCellText {
                    visible: row.interestRate > 0
                    text: ZvSchedule.rate(row.interestRate) + " " + qsTr("int.")
                    color: "#D97706"; font.pixelSize: 11
                }
            }
        }
    }
    readonly property ZvColumn installmentColumn: ZvColumn {
        label: qsTr("Mensualité"); priority: 1; width: 120
        cell: Component {
            Column {
                ZvCellText { text: Ops.money(table.pageState.perInstallment(row)) }
                ZvCellText { objectName: "paymentPlansRowInstallments"; text: table.pageState.installmentsText(row); color: ZvTheme.textMuted; font.pixelSize: 11 }
            }
        }
    }
    readonly property ZvColumn progressColumn: ZvColumn {
        label: qsTr("Progression"); priority: 3; width: 150
        cell: Component {
            ZvScheduleProgress {
                width: 130
                percent: row.progressPercent || 0
                alert: row.overdueCount > 0
                color: "#6366F1"
                barHeight: 8
            }
        }
    }
    readonly property ZvColumn nextDueColumn: ZvColumn {
        label: qsTr("Prochaine échéance"); width: 150; sortable: true; sortKey: "start_date"
        cell: Component { PaymentPlansNextDue { plan: row; pageState: table.pageState } }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut"); width: 100; sortable: true; sortKey: "status"
        cell: Component {
            Item {
                implicitWidth: statusPill.implicitWidth
                implicitHeight: statusPill.implicitHeight
                ZvSchedulePill {
                    id: statusPill
                    objectName: "paymentPlansRowStatus"
                    label: table.pageState.statusLabel(row.status)
                    tone: table.pageState.statusTone(row.status || "")
                }
            }
        }
    }
}
