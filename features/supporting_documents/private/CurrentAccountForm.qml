import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The new current account form: "Libellé" and "Contrepartie" (required), "Notes", then "Annuler" and "Enregistrer".
Column {
    id: root

    property PageContext context: null
    readonly property alias formState: form
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "sdAccountForm"
    width: parent ? parent.width : 400
    spacing: 14

    CurrentAccountFormState {
        id: form
        context: root.context
        onSaved: if (root.request) root.request.close(true)
    }

    ZvTextField {
        objectName: "sdAccountLabel"
        width: parent.width
        label: qsTr("Libellé")
        required: true
        placeholder: qsTr("Compte courant gérant")
        autofocus: true
        text: form.label
        errorText: form.labelError
        onChanged: (text) => form.label = text
    }
    ZvTextField {
        objectName: "sdAccountCounterparty"
        width: parent.width
        label: qsTr("Contrepartie")
        required: true
        text: form.counterparty
        errorText: form.counterpartyError
        onChanged: (text) => form.counterparty = text
    }
    ZvTextField {
        objectName: "sdAccountNotes"
        width: parent.width
        label: qsTr("Notes")
        minLines: 2
        maxLines: 2
        text: form.notes
        onChanged: (text) => form.notes = text
    }
    Row {
        anchors.right: parent.right
        spacing: 10
        ZvButton {
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: !form.saving
            onClicked: if (root.request) root.request.dismiss()
        }
        ZvButton {
            objectName: "sdAccountSave"
            label: qsTr("Enregistrer")
            icon: ZvIcons.solid(0xF00C)
            color: "#C026D3"
            loading: form.saving
            onClicked: form.submit()
        }
    }
}
