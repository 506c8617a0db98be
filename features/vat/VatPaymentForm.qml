import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Vat

// The VAT payment form in its modal: the payment date, the amount (its error under it), the payment type, the
// reference and, to pay into, the tax office's account; "Annuler" and the mode's save button. The state validates,
// sends and tells when the modal closes with true.
Column {
    id: root

    property PageContext context: null
    property var period
    property int mode: VatPaymentMode.MarkPaid
    property var paymentTypes: []
    property string accountName
    property string iban
    property string bic
    readonly property alias formState: form
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "vatPaymentForm"
    width: parent ? parent.width : 420
    spacing: 14

    VatPaymentFormState {
        id: form
        context: root.context
        mode: root.mode
        period: root.period
        paymentTypes: root.paymentTypes
        accountName: root.accountName
        iban: root.iban
        bic: root.bic
        onSaved: if (root.request) root.request.close(true)
    }

    // One small picture component per address, kept: a select's row takes a component. No address, no picture.
    property var imageComponents: ({})
    function imageOf(path) {
        const address = Ops.absUrl(path === undefined ? null : path);
        if (address === null || address === undefined)
            return null;
        if (!imageComponents[address])
            imageComponents[address] = imageHolder.createObject(root, { address: address }).image;
        return imageComponents[address];
    }
    Component {
        id: imageHolder
        QtObject {
            id: holder
            property string address
            readonly property Component image: Component {
                ZvRemoteImage {
                    objectName: "vatPaymentTypeImage"
                    path: holder.address
                    size: 16
                }
            }
        }
    }

    OpsDateField {
        objectName: "vatPaymentDate"
        width: parent.width
        label: qsTr("Date de paiement")
        required: true
        placeholder: "jj-mm-aaaa"
        value: form.paymentDate
        onChanged: (day) => form.paymentDate = day
    }
    ZvTextField {
        objectName: "vatPaymentAmount"
        width: parent.width
        label: form.amountLabel
        required: form.amountRequired
        placeholder: "0,00"
        suffixText: "€"
        initialValue: form.amountText
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        inputFilters: ZvSchedule.decimalInput
        errorText: form.amountError
        onChanged: (text) => form.amountText = text
        onSubmitted: form.save()
    }
    ZvSelect {
        objectName: "vatPaymentType"
        width: parent.width
        label: qsTr("Type de paiement")
        placeholder: qsTr("Sélectionner un type de paiement")
        items: root.paymentTypes.map(type => ({ value: type.id, label: type.name, leading: root.imageOf(type.image) }))
        value: form.paymentTypeId === undefined ? null : form.paymentTypeId
        emptyText: qsTr("Aucun résultat")
        menuMaxHeight: 320
        onChanged: (value) => form.paymentTypeId = value
    }
    ZvTextField {
        objectName: "vatPaymentReference"
        width: parent.width
        label: qsTr("Référence de paiement")
        placeholder: qsTr("Ex. VIR-2026-001")
        maxLength: 255
        initialValue: form.reference
        onChanged: (text) => form.reference = text
    }
    Rectangle {
        objectName: "vatPaymentAccount"
        visible: form.showAccount
        width: parent.width
        height: visible ? accountRow.implicitHeight + 24 : 0
        radius: 12
        color: ZvTheme.surfaceAlt
        border.color: ZvTheme.border
        border.width: 1
        Row {
            id: accountRow
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 12
            ZvIconBox { size: 36; icon: ZvIcons.solid(0xF19C); backgroundColor: ZvTheme.accentSoft; iconColor: ZvTheme.accent }
            Column {
                width: parent.width - 48
                spacing: 2
                ZvLabel { width: parent.width; text: form.accountTitle; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                TextEdit {
                    objectName: "vatPaymentIban"
                    width: parent.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    text: form.accountLine
                    font.family: ZvText.mono().family
                    font.pixelSize: 12
                    color: ZvTheme.textSecondary
                    selectionColor: ZvTheme.accentSoft
                }
            }
        }
    }
    Item { width: 1; height: 6 }
    Flow {
        width: parent.width
        spacing: 10
        layoutDirection: Qt.RightToLeft
        ZvButton {
            objectName: "vatPaymentSave"
            label: form.saveLabel
            color: "#16A34A"
            icon: ZvIcons.regular(0xF058)
            sending: form.saving
            onClicked: form.save()
        }
        ZvButton {
            objectName: "vatPaymentCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: !form.saving
            onClicked: if (root.request) root.request.close(false)
        }
    }
}
