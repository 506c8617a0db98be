import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SocialContributions

// The payment's amount and date, then its means of payment: the payment type, and the bank card for a card type or
// the bank account otherwise. Shared by the payment form and the link form's "Créer un paiement" tab.
Column {
    id: root

    required property SocialContributionMarkPaidFormState form
    property color accent: "#059669"
    property real amount: 0

    spacing: 14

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
            initialValue: ZvSchedule.fieldAmount(root.amount)
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            inputFilters: ZvSchedule.decimalInput
            errorText: root.form.submitError
            onChanged: text => root.form.amountText = text
        }
        OpsDateField {
            objectName: "scPayDate"
            label: qsTr("Date")
            required: true
            placeholder: "jj-mm-aaaa"
            value: root.form.date
            onChanged: day => { if (day) root.form.date = day; }
        }
    }

    ZvLabel { text: qsTr("Mode de paiement"); textStyle: ZvText.sm(ZvTheme.textSecondary, Font.Medium) }
    // A list not read is said, never an empty choice.
    ZvLabel {
        visible: root.form.notRead.indexOf("paymentTypes") >= 0
        text: qsTr("Chargement impossible")
        textStyle: ZvText.xs("#EF4444")
    }
    PaymentTypePicker {
        width: parent.width
        paymentTypes: root.form.paymentTypes
        selectedId: root.form.paymentTypeId > 0 ? root.form.paymentTypeId : null
        accent: root.accent
        onPicked: (type) => root.form.choosePaymentType(type.id)
    }
    ZvSelect {
        objectName: "scPayCard"
        visible: root.form.isCard
        width: parent.width
        label: qsTr("Carte bancaire")
        placeholder: "-"
        emptyText: root.form.notRead.indexOf("cards") >= 0 ? qsTr("Chargement impossible") : "-"
        items: root.form.cardItems
        value: root.form.bankCardId > 0 ? root.form.bankCardId : null
        onChanged: (value) => root.form.chooseBankCard(value === null || value === undefined ? 0 : Number(value))
    }
    ZvSelect {
        objectName: "scPayAccount"
        visible: !root.form.isCard
        width: parent.width
        label: qsTr("Compte bancaire")
        placeholder: "-"
        emptyText: root.form.notRead.indexOf("accounts") >= 0 ? qsTr("Chargement impossible") : "-"
        searchable: true
        items: root.form.accountItems
        value: root.form.bankAccountId > 0 ? root.form.bankAccountId : null
        onChanged: (value) => root.form.chooseBankAccount(value === null || value === undefined ? 0 : Number(value))
    }
}
