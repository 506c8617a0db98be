import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.FixedCharges

// The fixed charge form inside its modal: label, supplier, amount and frequency, day and category, dates, means of
// payment and account, the status when editing, the description, the submit error and the two buttons. The state
// sets the start values, checks the fields and saves; the modal closes with true after a save.
Column {
    id: root

    property var charge: null
    property var suggestion: null
    property var suppliers: []
    readonly property alias formState: form
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "fixedChargeForm"
    width: parent ? parent.width : 512
    spacing: 16

    FixedChargeFormState {
        id: form
        context: AppServices.pageContext
        charge: root.charge
        suggestion: root.suggestion
        suppliers: root.suppliers
        onFinished: (saved) => { if (root.request) root.request.close(saved); }
    }

    ZvTextField {
        objectName: "fixedChargeFormName"
        width: parent.width
        label: qsTr("Libellé de la charge"); required: true
        placeholder: qsTr("Ex: Loyer bureau, Abonnement téléphone...")
        maxLength: 255
        initialValue: form.name
        errorText: form.nameError
        onChanged: (text) => form.name = text
    }
    ZvSelect {
        objectName: "fixedChargeFormSupplier"
        width: parent.width
        label: qsTr("Fournisseur")
        searchable: form.supplierSearchable
        searchPlaceholder: qsTr("Rechercher...")
        emptyText: qsTr("Aucun résultat")
        items: form.supplierItems
        value: form.supplierId
        onChanged: (value) => form.supplierId = value
    }
    ZvFormGrid {
        width: parent.width
        columns: 2
        minColumnsWidth: 340 * 2
        ZvTextField {
            objectName: "fixedChargeFormAmount"
            label: qsTr("Montant (€)"); required: true; placeholder: "0,00"
            inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
            initialValue: form.amountText
            errorText: form.amountError
            onChanged: (text) => form.amountText = text
        }
        ZvSelect {
            objectName: "fixedChargeFormFrequency"
            label: qsTr("Fréquence"); required: true
            items: ZvSchedule.frequencyLabels().map((f) => ({ value: f.key, label: f.label }))
            value: form.frequency
            onChanged: (value) => form.frequency = value ? String(value) : "monthly"
        }
        ZvTextField {
            objectName: "fixedChargeFormDay"
            label: qsTr("Jour du mois"); placeholder: qsTr("Jour habituel de facturation/prélèvement")
            inputMethodHints: Qt.ImhDigitsOnly; maxLength: 2
            inputFilters: [{ filter: (text) => text.replace(/[^0-9]/g, "") }]
            initialValue: form.dayText
            errorText: form.dayError
            onChanged: (text) => form.dayText = text
        }
        ZvSelect {
            objectName: "fixedChargeFormCategory"
            label: qsTr("Catégorie")
            items: [{ value: "", label: qsTr("Sélectionner une catégorie") }].concat(FixedChargeLooks.categories().map((c) => ({ value: c.key, label: c.label, icon: c.icon })))
            value: form.category
            onChanged: (value) => form.category = value ? String(value) : ""
        }
        OpsDateField {
            objectName: "fixedChargeFormStart"
            label: qsTr("Date de début"); placeholder: "jj-mm-aaaa"; clearable: true
            value: form.startDate
            onChanged: (day) => form.startDate = day
        }
        Column {
            spacing: 4
            OpsDateField {
                objectName: "fixedChargeFormEnd"
                width: parent.width
                label: qsTr("Date de fin"); placeholder: "jj-mm-aaaa"; clearable: true
                value: form.endDate
                onChanged: (day) => form.endDate = day
            }
            ZvLabel {
                objectName: "fixedChargeFormEndHint"
                width: parent.width
                text: form.endDateError.length > 0 ? form.endDateError : qsTr("Laisser vide si pas de date de fin")
                textStyle: ZvText.xs11(form.endDateError.length > 0 ? "#DC2626" : ZvTheme.textMuted)
                wrapMode: Text.Wrap
            }
        }
        ZvSelect {
            objectName: "fixedChargeFormPaymentType"
            label: qsTr("Type de paiement")
            items: form.paymentTypeItems.length > 0 ? form.paymentTypeItems : [{ value: 0, label: "-" }]
            value: form.paymentTypeId
            onChanged: (value) => form.paymentTypeId = value
        }
        ZvSelect {
            objectName: "fixedChargeFormBankAccount"
            label: qsTr("Compte bancaire")
            items: form.bankAccountItems.length > 0 ? form.bankAccountItems : [{ value: 0, label: "-" }]
            value: form.bankAccountId
            onChanged: (value) => form.bankAccountId = value
        }
    }
    ZvSelect {
        objectName: "fixedChargeFormStatus"
        visible: form.isEdit
        width: parent.width
        label: qsTr("Statut")
        items: FixedChargeLooks.statusLabels().map((s) => ({ value: s.key, label: s.label }))
        value: form.status
        onChanged: (value) => form.status = value ? String(value) : "active"
    }
    ZvTextArea {
        objectName: "fixedChargeFormDescription"
        width: parent.width
        label: qsTr("Description")
        minLines: 2
        maxLines: 4
        maxLength: 1000
        initialValue: form.description
        onChanged: (text) => form.description = text
    }
    ZvLabel {
        objectName: "fixedChargeFormSubmitError"
        visible: form.submitError.length > 0
        width: parent.width
        text: form.submitError
        textFormat: Text.PlainText
        textStyle: ZvText.xs("#DC2626", Font.Medium)
        wrapMode: Text.Wrap
    }
    Row {
        width: parent.width
        spacing: 12
        ZvButton {
            objectName: "fixedChargeFormCancel"
            width: (parent.width - 12) / 2
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: { if (root.request) root.request.dismiss(); }
        }
        ZvButton {
            objectName: "fixedChargeFormSave"
            width: (parent.width - 12) / 2
            label: qsTr("Enregistrer")
            icon: ZvIcons.solid(0xF00C)
            loading: form.saving
            enabled: !form.saving
            onClicked: form.submit()
        }
    }
}
