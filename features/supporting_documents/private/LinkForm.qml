import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The link form in its modal: the transaction picker (matching the document's amount), the classification
// ("Achat" or "Dépense compte courant" with its account), "Annuler" and "Lier une transaction".
Column {
    id: root

    property PageContext context: null
    property var document
    property var accounts: []
    readonly property alias formState: form
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "sdLinkForm"
    width: parent ? parent.width : 520
    spacing: 14

    SupportingLinkFormState {
        id: form
        context: root.context
        document: root.document
        accounts: root.accounts
        onLinked: if (root.request) root.request.close(true)
    }

    TransactionPicker {
        width: parent.width
        context: root.context
        chosen: form.chosen
        amount: form.amountToMatch
        autofocus: true
        onChose: (row) => form.choose(row)
    }
    Column {
        width: parent.width
        spacing: 4
        Text { text: qsTr("Classement"); color: ZvTheme.textPrimary; font.pixelSize: 14; font.weight: Font.Bold }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Toute transaction liée à une pièce est classée : achat OU dépense compte courant.")
            color: ZvTheme.textMuted
            font.pixelSize: 12
        }
    }
    Row {
        width: parent.width
        spacing: 10
        ClassificationCard {
            objectName: "sdClassPurchase"
            width: (parent.width - 10) / 2
            label: qsTr("Achat")
            accent: "#F59E0B"
            selected: form.classification === "purchase"
            onTapped: form.classification = "purchase"
        }
        ClassificationCard {
            objectName: "sdClassAccount"
            width: (parent.width - 10) / 2
            label: qsTr("Dépense compte courant")
            accent: "#D946EF"
            selected: form.classification === "current_account"
            onTapped: form.classification = "current_account"
        }
    }
    ZvSelect {
        objectName: "sdLinkAccount"
        visible: form.classification === "current_account"
        width: parent.width
        items: form.accountOptions
        value: form.accountId
        searchable: form.accountsSearchable
        searchPlaceholder: qsTr("Rechercher...")
        emptyText: qsTr("Aucun résultat")
        onChanged: (value) => form.accountId = (value === null || value === undefined ? 0 : value)
    }
    Row {
        anchors.right: parent.right
        spacing: 10
        ZvButton {
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: !form.busy
            onClicked: if (root.request) root.request.dismiss()
        }
        ZvButton {
            objectName: "sdLinkSubmit"
            label: qsTr("Lier une transaction")
            icon: ZvIcons.solid(0xF0C1)
            sending: form.busy
            enabled: form.canSubmit
            onClicked: form.submit()
        }
    }
}
