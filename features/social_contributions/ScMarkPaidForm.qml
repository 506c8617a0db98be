import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Credits
import Orvantis.SocialContributions

// The payment of one instalment: amount and date, the means of payment with the bank account (or the card for a
// card type), then "Annuler" and "Payer". Closes with the body to send.
Column {
    id: root

    property real amount: 0
    property var paymentTypeId: null
    property var bankAccountId: null
    readonly property alias formState: form
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "scMarkPaidForm"
    width: parent ? parent.width : 360
    spacing: 14

    ScMarkPaidFormState {
        id: form
        Component.onCompleted: {
            prefill(root.amount, root.paymentTypeId, root.bankAccountId);
            context = AppServices.pageContext;
        }
    }

    ZvFormGrid {
        width: parent.width
        columns: 2
        minColumnsWidth: 300
        columnSpacing: 16
        rowSpacing: 16
        ZvTextField {
            objectName: "scPayAmount"
            label: qsTr("Montant total")
            required: true
            placeholder: "0,00"
            suffixText: "€"
            initialValue: SchedKit.fieldAmount(root.amount)
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            inputFilters: SchedKit.decimalInput
            errorText: form.error
            onChanged: text => form.amountText = text
        }
        OpsDateField {
            objectName: "scPayDate"
            label: qsTr("Date")
            required: true
            placeholder: "jj-mm-aaaa"
            value: form.date
            onChanged: day => { if (day) form.date = day; }
        }
    }

    ZvLabel { text: qsTr("Mode de paiement"); textStyle: ZvText.sm(ZvTheme.textSecondary, Font.Medium) }
    ScPaymentTypePicker {
        width: parent.width
        paymentTypes: form.paymentTypes
        selectedId: form.paymentTypeId > 0 ? form.paymentTypeId : null
        accent: "#059669"
        onPicked: (type) => form.choosePaymentType(type.id)
    }
    ZvSelect {
        objectName: "scPayCard"
        visible: form.isCard
        width: parent.width
        label: qsTr("Carte bancaire")
        placeholder: "-"
        emptyText: "-"
        items: form.cardItems
        value: form.bankCardId > 0 ? form.bankCardId : null
        onChanged: (value) => form.chooseBankCard(value === null || value === undefined ? 0 : Number(value))
    }
    ZvSelect {
        objectName: "scPayAccount"
        visible: !form.isCard
        width: parent.width
        label: qsTr("Compte bancaire")
        placeholder: "-"
        emptyText: "-"
        searchable: true
        items: form.accountItems
        value: form.bankAccountId > 0 ? form.bankAccountId : null
        onChanged: (value) => form.chooseBankAccount(value === null || value === undefined ? 0 : Number(value))
    }

    Row {
        width: parent.width
        spacing: 10
        ZvButton {
            objectName: "scPayCancel"
            width: (parent.width - 10) / 2
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: if (root.request) root.request.dismiss()
        }
        ZvButton {
            objectName: "scPaySubmit"
            width: (parent.width - 10) / 2
            label: qsTr("Payer")
            color: "#059669"
            icon: ZvIcons.solid(0xF00C)
            onClicked: {
                const body = form.submit();
                if (Object.keys(body).length > 0 && root.request)
                    root.request.close(body);
            }
        }
    }
}
