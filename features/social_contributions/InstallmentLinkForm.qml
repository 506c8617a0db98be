import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SocialContributions

// Links an instalment to a bank transaction or a document: the search, the results to choose from, then
// "Annuler" and the link. The transaction form has a second tab, "Créer un paiement", that records the payment
// and links it in one call. Closes with true once linked.
Column {
    id: root

    property string kind: "transaction"
    property int installmentId: 0
    property real amount: 0
    readonly property alias formState: form
    readonly property bool documentForm: kind === "document"
    readonly property color accent: documentForm ? "#4F46E5" : "#0D9488"
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "scLinkForm"
    width: parent ? parent.width : 480
    spacing: 12

    SocialContributionLinkFormState {
        id: form
        context: AppServices.pageContext
        kind: root.kind
        installmentId: root.installmentId
        // The amount only fills the payment's field: the loads the context starts do not read it.
        Component.onCompleted: prefillAmount(root.amount)
        onLinked: if (root.request) root.request.close(true)
    }

    // The tabs scroll sideways when the form is narrower than they are.
    Flickable {
        visible: !root.documentForm
        width: parent.width
        height: linkTabs.implicitHeight
        contentWidth: linkTabs.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ZvTabs {
            id: linkTabs
            objectName: "scLinkTabs"
            size: ZvTabsSize.Sm
            tabs: [{ label: "Rechercher une transaction", icon: ZvIcons.solid(0xF002) }, { label: "Créer un paiement", icon: ZvIcons.solid(0xF055) }]
            selectedIndex: form.mode
            onChanged: (index) => form.mode = index
        }
    }

    // The search field is built anew, empty, each time the search tab comes back.
    Loader {
        width: parent.width
        active: form.mode === 0
        visible: active
        sourceComponent: ZvSearchBar {
            objectName: "scLinkSearch"
            height: 40
            placeholder: root.documentForm ? qsTr("Rechercher un document...") : qsTr("Rechercher une cotisation...")
            debounce: 300
            onChanged: (text) => form.searchTyped(text)
        }
    }
    Rectangle {
        visible: form.mode === 0
        width: parent.width
        height: Math.min(260, Math.max(60, list.implicitHeight))
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.border
        clip: true
        ZvSpinner { visible: form.searching; anchors.centerIn: parent; size: 20; color: root.accent }
        ZvLabel {
            visible: !form.searching && (form.error.length > 0 || form.results.length === 0)
            anchors.centerIn: parent
            text: form.error.length > 0 ? form.error : (root.documentForm ? qsTr("Aucun document trouvé") : "-")
            textFormat: Text.PlainText
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
        Flickable {
            visible: !form.searching && form.error.length === 0
            anchors.fill: parent
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: list
                width: parent.width
                Repeater {
                    model: form.results
                    SearchResultRow {
                        required property var modelData
                        objectName: "scLinkOption"
                        width: list.width
                        selected: form.chosenId === modelData.id
                        accent: root.accent
                        title: modelData.title
                        subtitle: modelData.subtitle
                        onTapped: form.choose(modelData.id)
                    }
                }
            }
        }
    }
    PaymentFields {
        objectName: "scLinkCreate"
        visible: form.mode === 1
        width: parent.width
        form: root.formState.payment
        accent: root.accent
        amount: root.amount
    }
    ZvTextField {
        objectName: "scLinkNotes"
        visible: form.mode === 1
        width: parent.width
        label: qsTr("Notes / Description")
        placeholder: qsTr("Motif du paiement (ex: Cotisation Q1 2026)")
        onChanged: text => form.notes = text
    }

    Row {
        width: parent.width
        spacing: 10
        ZvButton {
            width: (parent.width - 10) / 2
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: !form.acting
            onClicked: if (root.request) root.request.close(false)
        }
        ZvButton {
            objectName: "scLinkSubmit"
            visible: form.mode === 0
            width: (parent.width - 10) / 2
            label: root.documentForm ? qsTr("Lier un document") : qsTr("Lier transaction")
            color: root.accent
            icon: ZvIcons.solid(0xF0C1)
            sending: form.acting
            onClicked: form.link()
        }
        ZvButton {
            objectName: "scLinkCreateSubmit"
            visible: form.mode === 1
            width: (parent.width - 10) / 2
            label: qsTr("Créer & lier")
            color: "#059669"
            icon: ZvIcons.solid(0x2B)
            sending: form.acting
            onClicked: form.createAndLink()
        }
    }
}
