import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The schedule of a credit: number, due date (and when it was paid), amount with its interest, status; open
// instalments can be marked paid, linking and unlinking bank transactions is web only.
ZvDataTable {
    id: table

    property CreditDetailState detailState: null

    objectName: "creditScheduleTable"
    rows: detailState && detailState.credit ? detailState.credit.installments : []
    rowKey: (row) => row.id
    selectable: false
    card: true
    minTableWidth: 520
    rowHeight: 52
    headerHeight: 38
    emptyText: qsTr("Aucune échéance")
    actionsLabel: qsTr("Actions")
    actionsWidth: 80
    actionsAlwaysVisible: true

    rowActions: Component {
        Row {
            spacing: 2
            SchedAction {
                objectName: "creditScheduleMarkPaid"
                visible: row.isOpen
                icon: ZvIcons.solid(0xF00C); label: qsTr("Marquer comme payé"); hover: "#059669"
                onPressed: table.detailState.markPaid(row.id)
            }
            SchedAction { visible: row.isOpen; icon: ZvIcons.solid(0xF0C1); label: qsTr("Lier une transaction"); webOnly: true }
            SchedAction { visible: !row.isOpen && row.status === "paid"; icon: ZvIcons.solid(0xF127); label: qsTr("Délier la transaction"); webOnly: true }
        }
    }

    columns: [numberColumn, dueColumn, amountColumn, statusColumn]

    readonly property ZvColumn numberColumn: ZvColumn {
        label: "N°"; width: 50
        cell: Component { ZvCellText { text: row.installmentNumber === null || row.installmentNumber === undefined ? "-" : String(row.installmentNumber) } }
    }
    readonly property ZvColumn dueColumn: ZvColumn {
        label: qsTr("Échéance"); flex: 2
        cell: Component {
            Column {
                ZvCellText { text: Ops.dateSlash(row.dueDate) }
                ZvCellText {
                    visible: !!row.paidDate
                    text: qsTr("Payé le: {paidAt}").replace("{paidAt}", Ops.dateSlash(row.paidDate))
                    color: ZvTheme.textMuted; font.pixelSize: 10
                }
            }
        }
    }
    readonly property ZvColumn amountColumn: ZvColumn {
        label: qsTr("Montant"); flex: 2
        cell: Component {
            Column {
                width: parent ? parent.width : 0
                ZvCellText { width: parent.width; horizontalAlignment: Text.AlignRight; text: Ops.money(row.amount); font.weight: Font.Medium }
                ZvCellText {
                    visible: row.interestAmount > 0
                    width: parent.width; horizontalAlignment: Text.AlignRight
                    text: SchedKit.num(row.interestAmount) + " " + qsTr("int.")
                    color: "#D97706"; font.pixelSize: 10
                }
            }
        }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut"); width: 100
        cell: Component {
            Item {
                implicitHeight: pill.implicitHeight
                SchedPill {
                    id: pill
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: table.detailState.installmentStatusLabel(row.status)
                    tone: table.detailState.installmentStatusTone(row.status)
                }
            }
        }
    }
}
