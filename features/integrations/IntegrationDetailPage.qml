import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Integrations

// An integration's page ("/integrations/:slug"): loading, error or not found, else the header and the body chosen by
// the slug's screen. A reload rebuilds the body with the fresh entry and states.
OpsPage {
    id: root

    property string slug
    readonly property alias pageState: detail

    objectName: "integrationDetailPage"

    IntegrationDetailState {
        id: detail
        objectName: "integrationDetailState"
        slug: root.slug
        context: AppServices.pageContext
    }

    Item {
        visible: detail.loading
        width: parent.width
        height: 200
        ZvLoadingState { anchors.centerIn: parent; width: parent.width; text: qsTr("Chargement...") }
    }

    ZvCard {
        visible: !detail.loading && detail.hasError
        width: parent.width
        OpsErrorState { width: parent.width; message: detail.error; onRetryRequested: detail.load() }
    }

    ZvCard {
        objectName: "integrationNotFound"
        visible: !detail.loading && !detail.hasError && detail.notFound
        width: parent.width
        ZvEmptyState {
            width: parent.width
            icon: ZvIcons.solid(0xF1E6)
            title: qsTr("Intégration introuvable")
            message: qsTr("Cette intégration n'existe pas ou n'est plus disponible.")
            action: Component {
                ZvButton { label: qsTr("Mes intégrations"); icon: ZvIcons.solid(0xF060); variant: ZvButtonVariant.Secondary; onClicked: detail.go("/integrations") }
            }
        }
    }

    IntegrationDetailHeader {
        visible: detail.shown
        width: parent.width
        detail: root.pageState
    }

    Item { visible: detail.shown; width: 1; height: 20 }

    Loader {
        id: bodyLoader
        objectName: "integrationBody"
        width: parent.width
        active: detail.shown
        sourceComponent: {
            switch (detail.body) {
            case IntegrationBody.AccountingMail: return accountingBody;
            case IntegrationBody.Connector: return connectorBody;
            case IntegrationBody.Payment: return paymentBody;
            case IntegrationBody.InvoiceInbox: return inboxBody;
            default: return genericBody;
            }
        }
    }

    Component { id: accountingBody; AccountingIntegrationView { width: bodyLoader.width; detail: root.pageState } }
    Component { id: connectorBody; IntegrationConnectorView { width: bodyLoader.width; detail: root.pageState } }
    Component { id: paymentBody; PaymentProviderView { width: bodyLoader.width; detail: root.pageState } }
    Component { id: inboxBody; InvoiceInboxView { width: bodyLoader.width; slug: root.pageState.slug } }
    Component { id: genericBody; IntegrationGenericView { width: bodyLoader.width; detail: root.pageState } }
}
