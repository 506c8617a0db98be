import QtQuick
import Orvantis.Ui

// The schedule of a financing detail: number, due date (and the line of its payment), amount with its interest,
// status; the rows its kind calls payable can be marked paid, linking and unlinking bank transactions is web only.
ZvDataTable {
    id: table

    // The detail's state: installments' status cells and markPaid(id).
    property QtObject detailState: null
    property var installments: []
    // Whether a row offers "Marquer comme payé" and "Lier une transaction".
    property var payable: (row) => row.isOpen
    // The line under a paid instalment's due date.
    property var paidLine: (row) => ""
    property string markPaidName: "schedScheduleMarkPaid"
    // A row's background, undefined for the table's own.
    property var rowColor: (row, index) => undefined

    rows: installments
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
            readonly property bool open: table.payable(row)
            ZvScheduleAction {
                objectName: table.markPaidName
                visible: parent.open
                icon: ZvIcons.solid(0xF00C); label: qsTr("Marquer comme payé"); hover: "#059669"
                onPressed: table.detailState.markPaid(row.id)
            }
            ZvScheduleAction { visible: parent.open; icon: ZvIcons.solid(0xF0C1); label: qsTr("Lier une transaction"); webOnly: true }
            ZvScheduleAction { visible: !parent.open && row.status === "paid"; icon: ZvIcons.solid(0xF127); label: qsTr("Délier la transaction"); webOnly: true }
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
                ZvCellText { text: Ops.dateSlash(row.dueDate); wrapMode: Text.NoWrap }
                ZvCellText {
                    visible: !!row.paidDate
                    wrapMode: Text.NoWrap
                    text: row.paidDate ? table.paidLine(row) : ""
                    color: ZvTheme.textMuted; font.pixelSize: 10
                }
            }
        }
    }
    readonly property ZvColumn amountColumn: ZvColumn {
        label: qsTr("Montant"); flex: 2; align: Qt.AlignRight
        cell: Component {
            Column {
                ZvCellText { anchors.right: parent.right; wrapMode: Text.NoWrap; text: Ops.money(row.amount); font.weight: Font.Medium }
                ZvCellText {
                    visible: row.interestAmount > 0
                    anchors.right: parent.right; wrapMode: Text.NoWrap
                    text: ZvSchedule.num(row.interestAmount) + " " + qsTr("int.")
                    color: "#D97706"; font.pixelSize: 10
                }
            }
        }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut"); width: 100; align: Qt.AlignHCenter
        cell: Component {
            ZvSchedulePill {
                label: table.detailState.installmentStatusLabel(row.status)
                tone: table.detailState.installmentStatusTone(row.status)
            }
        }
    }
}
