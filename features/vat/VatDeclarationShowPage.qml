import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Vat

// One VAT period ("/vat/:slug"): the header with its badges and actions, the summary cards, the payment card (not for
// an unpaid refund without advance payments), the sales and the purchases of the period, and the notes; else the
// loading state, the not-found card or the error card.
OpsPage {
    id: root

    property string slug
    readonly property alias pageState: showState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "vatDeclarationShowPage"
    scrollable: true

    VatDeclarationShowState {
        id: showState
        slug: root.slug
        context: AppServices.pageContext
    }

    Item {
        visible: showState.loading
        width: parent ? parent.width : 0
        height: visible ? 240 : 0
        ZvLoadingState { anchors.centerIn: parent; text: qsTr("Chargement...") }
    }

    Column {
        visible: showState.shown
        width: parent ? parent.width : 0
        spacing: 20
        VatShowHeader { width: parent.width; pageState: showState }
        VatSummaryCards { width: parent.width; pageState: showState }
        VatPaymentCard { visible: !!showState.payment.shown; width: parent.width; pageState: showState }
        VatDocumentsCard { width: parent.width; pageState: showState; sales: true; mobile: root.mobile }
        VatDocumentsCard { width: parent.width; pageState: showState; sales: false; mobile: root.mobile }
        VatNotesCard { width: parent.width; notes: showState.notes }
    }

    ZvCard {
        objectName: "vatShowMissing"
        visible: !showState.loading && !showState.shown
        width: parent ? parent.width : 0
        ZvEmptyState {
            visible: !showState.hasError
            width: parent.width
            icon: ZvIcons.regular(0xF15C)
            title: qsTr("Déclaration TVA introuvable.")
            message: showState.notFoundMessage
            action: Component {
                ZvButton { label: qsTr("Déclarations TVA"); onClicked: showState.go("/vat") }
            }
        }
        OpsErrorState {
            visible: showState.hasError
            width: parent.width
            message: showState.error
            onRetryRequested: showState.reload(true, true)
        }
    }
}
