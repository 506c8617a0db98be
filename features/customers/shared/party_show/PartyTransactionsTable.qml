import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// The payments linked to a customer's or supplier's documents: date, document, means of payment and
// amount. An error replaces the table by the error panel with its "Réessayer".
Item {
    id: root

    property var transactions: []
    property bool loading: false
    property string error
    property bool hasError: error !== ""

    signal retry()

    objectName: "partyTransactionsTable"
    implicitHeight: hasError ? errorPanel.implicitHeight : table.implicitHeight

    ListErrorState {
        id: errorPanel
        objectName: "partyTransactionsError"
        visible: root.hasError
        width: root.width
        title: "Chargement impossible"
        message: root.error
        onRetryRequested: root.retry()
    }

    ZvDataTable {
        id: table
        visible: !root.hasError
        width: root.width
        rows: root.hasError ? [] : root.transactions
        rowKey: (row) => row.id
        selectable: false
        card: true
        loading: root.loading
        skeletonRows: 6

        columns: [
            ZvColumn {
                label: qsTr("Date"); width: 120
                cell: Component { ZvCellText { text: PartyShowViews.transactionDate(row.formattedDate, row.date) } }
            },
            ZvColumn {
                label: qsTr("Document"); flex: 2
                cell: Component { ZvCellText { text: PartyShowViews.orDash(row.documentNumber); textStyle: ZvText.s13(ZvTheme.textPrimary, Font.DemiBold); elide: Text.ElideRight } }
            },
            ZvColumn {
                label: qsTr("Mode de paiement"); flex: 2
                cell: Component { ZvCellText { text: PartyShowViews.orDash(row.paymentType ? row.paymentType.name : ""); elide: Text.ElideRight } }
            },
            ZvColumn {
                label: qsTr("Montant"); width: 130; numeric: true
                cell: Component { ZvCellText { text: PartyShowViews.money(row.amountPaid); textStyle: ZvText.s13("#FF16A34A", Font.DemiBold) } }
            }
        ]

        emptyState: Component {
            ZvEmptyState {
                objectName: "partyTransactionsEmpty"
                compact: true
                icon: ZvIcons.solid(0xF543)
                title: qsTr("Aucune transaction")
                message: qsTr("Aucun paiement enregistré pour ce contact.")
            }
        }
    }
}
