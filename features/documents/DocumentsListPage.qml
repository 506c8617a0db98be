import QtQuick
import QtQuick.Controls
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The documents list of one type: its state, and for now a plain list of the page's rows with the
// loading, empty and error states.
Rectangle {
    id: page

    property string typeSlug: "invoices"
    readonly property alias pageState: listState

    color: ZvTheme.pageBg

    DocumentsListPageState {
        id: listState
        objectName: "documentsListPageState"
        repositories: AppServices.repositories
        session: AppServices.session
        shopKey: ShellController.shop ? ShellController.shop.currentShopId : null
        typeSlug: page.typeSlug
    }

    ZvLoadingState {
        anchors.fill: parent
        visible: listState.loading
    }

    ZvEmptyState {
        anchors.centerIn: parent
        visible: !listState.loading && listState.hasError
        title: qsTr("Erreur de chargement")
        message: listState.error
    }

    ZvEmptyState {
        anchors.centerIn: parent
        visible: !listState.loading && !listState.hasError && listState.total === 0
        title: listState.type.title
    }

    ListView {
        anchors.fill: parent
        anchors.margins: 24
        visible: !listState.loading && !listState.hasError
        clip: true
        model: listState.rows
        delegate: Text {
            required property string documentNumber
            required property string partyName
            text: documentNumber + "  " + partyName
            color: ZvTheme.textPrimary
            textFormat: Text.PlainText
        }
    }
}
