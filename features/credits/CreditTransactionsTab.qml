import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The repayments recorded on a credit's schedule, newest first, under the two web-only ways of adding one, and a
// note under them that they come from the schedule.
Column {
    id: root

    property CreditDetailState detailState: null
    readonly property var record: detailState ? detailState.credit : null

    objectName: "creditTransactionsTab"
    spacing: 12

    Flow {
        width: parent.width
        spacing: 12
        Repeater {
            model: [{ label: qsTr("Lier une transaction bancaire existante"), icon: ZvIcons.solid(0xF0C1) },
                    { label: qsTr("Ajouter une transaction manuelle"), icon: ZvIcons.solid(0xF055) }]
            Rectangle {
                required property var modelData
                width: root.width >= 520 ? (root.width - 12) / 2 : root.width
                height: info.implicitHeight + 24
                radius: ZvRadius.rLg
                color: ZvTheme.surfaceAlt
                border.color: ZvTheme.border
                Column {
                    id: info
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 4
                    Row {
                        spacing: 6
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: modelData.icon; size: 12; color: ZvTheme.textSecondary }
                        ZvLabel { text: modelData.label; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Medium) }
                    }
                    ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: ZvSchedule.webOnly(); textStyle: ZvText.xxs(ZvTheme.textMuted) }
                }
            }
        }
    }

    ZvDataTable {
        objectName: "creditTransactionsTable"
        width: parent.width
        rows: root.detailState ? root.detailState.transactions : []
        rowKey: (row) => row.id
        selectable: false
        card: true
        minTableWidth: 480
        rowHeight: 44
        headerHeight: 38
        emptyText: qsTr("Aucune transaction")
        columns: [
            ZvColumn {
                label: qsTr("Date"); width: 100
                cell: Component { ZvCellText { text: Ops.dateSlash(row.paidDate ? row.paidDate : row.dueDate) } }
            },
            ZvColumn {
                label: qsTr("Montant"); width: 110
                cell: Component { ZvCellText { text: "-" + Ops.money(row.amountPaid > 0 ? row.amountPaid : row.amount); color: "#DC2626"; font.weight: Font.DemiBold } }
            },
            ZvColumn {
                label: qsTr("Compte"); flex: 2
                cell: Component { ZvCellText { text: root.record && root.record.bankAccountName ? root.record.bankAccountName : "-"; elide: Text.ElideRight; maximumLineCount: 1 } }
            },
            ZvColumn {
                label: qsTr("Motif"); flex: 3
                cell: Component {
                    ZvCellText {
                        text: qsTr("{name} - Échéance #{number}").replace("{name}", root.record ? root.record.name : "")
                              .replace("{number}", row.installmentNumber === null || row.installmentNumber === undefined ? "-" : row.installmentNumber)
                        elide: Text.ElideRight; maximumLineCount: 1
                    }
                }
            }
        ]
    }

    ZvLabel {
        objectName: "creditTransactionsNote"
        width: parent.width
        wrapMode: Text.Wrap
        text: qsTr("Remboursements enregistrés sur l'échéancier (l'API mobile ne renvoie pas encore les mouvements bancaires du crédit).")
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }
}
