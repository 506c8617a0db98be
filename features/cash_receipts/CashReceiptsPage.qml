import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.CashReceipts

// The cash receipts register ("/cash-receipts", "/cash-receipts/create", "/cash-receipts/:id/edit"): the header with
// its filters, the period's three totals, then the table of the current page or the error card. The state holds
// the list, the filters, the export and the deep links; the form opens as a modal.
OpsPage {
    id: root

    property bool create: false
    property int receiptId: -1
    readonly property alias pageState: receipts
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "cashReceiptsPage"

    CashReceiptsPageState {
        id: receipts
        create: root.create
        documentId: root.receiptId
        context: AppServices.pageContext
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 16

        ZvPageHeader {
            id: header
            objectName: "cashReceiptsHeader"
            width: parent.width
            title: qsTr("Reçus")
            subtitle: qsTr("Registre de toutes les opérations financières")
            icon: ZvIcons.solid(0xF543)
            actions: [
                Component {
                    ZvButton {
                        objectName: "cashReceiptsCreate"
                        label: qsTr("Nouveau reçu")
                        gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, 0), Qt.point(1, 0))
                        icon: ZvIcons.solid(0x2B)
                        onClicked: receipts.showForm(-1, "", false)
                    }
                },
                Component {
                    ZvButton {
                        objectName: "cashReceiptsExport"
                        label: root.mobile ? "" : qsTr("Exporter")
                        tooltip: qsTr("Exporter (CSV)")
                        variant: ZvButtonVariant.Secondary
                        icon: ZvIcons.solid(0xF019)
                        loading: receipts.actions.indexOf("export") >= 0
                        onClicked: receipts.exportCsv()
                    }
                }
            ]
            bottomComponent: Component {
                CashReceiptsFilters {
                    width: parent ? parent.width : 0
                    pageState: receipts
                }
            }
        }

        CashReceiptsKpis {
            width: parent.width
            pageState: receipts
        }

        ZvCard {
            objectName: "cashReceiptsError"
            visible: receipts.hasError
            width: parent.width
            OpsErrorState {
                width: parent.width
                message: receipts.error
                onRetryRequested: receipts.reload(true, true)
            }
        }

        CashReceiptsTable {
            visible: !receipts.hasError
            width: parent.width
            pageState: receipts
        }
    }
}
