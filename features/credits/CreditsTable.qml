import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The credits on tablet and desktop: reference, type, lender, amount, instalment, progress, next due date
// and status; a tap opens the credit, overdue credits on a red tint; at least 1080 wide.
ZvDataTable {
    id: table

    property CreditsPageState pageState: null
    readonly property color teal: ZvTheme.isDark ? "#14B8A6" : "#0D9488"

    function typeOf(row) {
        return CreditTypes.info(row.creditType);
    }

    objectName: "creditsTable"
    rows: pageState ? pageState.rows : []
    rowKey: (row) => row.id
    selectable: false
    loading: pageState ? pageState.loading : false
    skeletonRows: 5
    rowHeight: 62
    headerHeight: 40
    card: true
    // 1080 for the fixed columns, and enough for the lender column to keep its 160.
    actionsLabel: qsTr("Actions")
    actionsWidth: 96
    actionsAlwaysVisible: true
    sort: pageState ? pageState.sort : table.sort
    onSortRequested: (sort) => { if (pageState) pageState.setSort(sort.key, sort.ascending); }
    onRowTapped: (row, index) => { if (pageState) pageState.requestOpen(row.id); }
    rowColor: (row, index) => row.overdueCount >= 1 ? (ZvTheme.isDark ? "#1FEF4444" : "#0FEF4444") : undefined
    emptyState: Component { CreditsEmpty { pageState: table.pageState } }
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

    readonly property ZvColumn referenceColumn: ZvColumn {
        label: qsTr("Référence"); width: 120; sortable: true; sortKey: "reference"
        cell: Component {
            ZvCellText {
                objectName: "creditsRowReference"
                text: row.reference ? row.reference : "#" + row.id
                textFormat: Text.PlainText; font.family: ZvText.mono().family; font.pixelSize: 12; font.weight: Font.DemiBold
                color: table.teal; elide: Text.ElideRight; maximumLineCount: 1
            }
        }
    }
    readonly property ZvColumn typeColumn: ZvColumn {
        label: qsTr("Type"); priority: 2; width: 140
        cell: Component {
            Item {
                readonly property var info: table.typeOf(row)
                implicitWidth: pill.implicitWidth
                implicitHeight: pill.implicitHeight
                ZvSchedulePill {
                    id: pill
                    objectName: "creditsRowType"
                    width: Math.min(implicitWidth, 124)
                    label: CreditTypes.labelOf(row.creditType, row.creditTypeLabel)
                    tone: parent.info.tone
                    icon: parent.info.icon
                }
            }
        }
    }
    readonly property ZvColumn lenderColumn: ZvColumn {
        label: qsTr("Organisme"); flex: 2; minWidth: 160; sortable: true; sortKey: "lender_name"
        cell: Component {
            Column {
                width: parent ? parent.width : 0
                ZvCellText { width: parent.width; text: row.name; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1; font.weight: Font.Medium }
                ZvCellText {
                    visible: !!row.contractNumber
                    width: parent.width
                    text: row.contractNumber || ""
                    textFormat: Text.PlainText; color: ZvTheme.textMuted; font.pixelSize: 11; elide: Text.ElideRight; maximumLineCount: 1
                }
            }
        }
    }
    readonly property ZvColumn amountColumn: ZvColumn {
        label: qsTr("Montant emprunté"); width: 140; sortable: true; sortKey: "borrowed_amount"
        cell: Component {
            Column {
                ZvCellText { text: Ops.money(row.borrowedAmount); font.weight: Font.DemiBold }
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
                ZvCellText { text: row.installmentAmount === null || row.installmentAmount === undefined ? "-" : Ops.money(row.installmentAmount) }
                ZvCellText { objectName: "creditsRowInstallments"; text: table.pageState.installmentsText(row); color: ZvTheme.textMuted; font.pixelSize: 11 }
            }
        }
    }
    readonly property ZvColumn progressColumn: ZvColumn {
        label: qsTr("Progression"); priority: 3; width: 150
        cell: Component {
            ZvScheduleProgress {
                width: 130
                percent: row.progress * 100
                alert: row.overdueCount > 0
                color: "#14B8A6"
                barHeight: 8
            }
        }
    }
    readonly property ZvColumn nextDueColumn: ZvColumn {
        label: qsTr("Prochaine échéance"); width: 150; sortable: true; sortKey: "start_date"
        cell: Component { CreditsNextDue { credit: row; pageState: table.pageState; overdueCount: row.overdueCount } }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut"); width: 100; sortable: true; sortKey: "status"
        cell: Component {
            Item {
                implicitWidth: statusPill.implicitWidth
                implicitHeight: statusPill.implicitHeight
                ZvSchedulePill {
                    id: statusPill
                    objectName: "creditsRowStatus"
                    label: table.pageState.statusLabel(row.status)
                    tone: table.pageState.statusTone(row.status || "")
                }
            }
        }
    }
}
