import QtQuick
import Orvantis.Ui

// The mark-paid form: "Montant payé" (opened on the suggested amount, two decimals and a comma) and
// "Date du paiement" (now), an optional note, then "Annuler" and "Marquer comme payé". An amount of 0 or
// less, or unreadable, keeps the form open with "Montant payé requis"; else it closes with { amount, date }.
Column {
    id: root

    property real amount: 0
    property Component extra: null
    // The extra component as a file, for callers outside QML.
    property url extraUrl
    readonly property bool hasExtra: extra !== null || extraUrl.toString().length > 0
    property string amountText: ZvSchedule.fieldAmount(amount)
    property date paymentDate: new Date()
    property string errorText
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    signal submittedWith(real amount, date paidOn)

    function submit() {
        const value = ZvSchedule.parse(amountText);
        if (!(value > 0)) {
            errorText = qsTr("Montant payé requis");
            return;
        }
        submittedWith(value, paymentDate);
        if (request)
            request.close({ amount: value, date: paymentDate });
    }

    objectName: "markPaidForm"
    width: parent ? parent.width : 360
    spacing: 0

    ZvFormGrid {
        width: parent.width
        columns: 2
        minColumnsWidth: 340
        columnSpacing: 16
        rowSpacing: 16
        ZvTextField {
            objectName: "markPaidAmount"
            label: qsTr("Montant payé")
            required: true
            placeholder: "0,00"
            suffixText: "€"
            initialValue: root.amountText
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            inputFilters: ZvSchedule.decimalInput
            errorText: root.errorText
            onChanged: text => root.amountText = text
            onSubmitted: root.submit()
        }
        OpsDateField {
            objectName: "markPaidDate"
            label: qsTr("Date du paiement")
            required: true
            placeholder: "jj-mm-aaaa"
            value: root.paymentDate
            onChanged: day => root.paymentDate = day
        }
    }
    Item { width: 1; height: root.hasExtra ? 14 : 0 }
    Loader {
        width: parent.width
        active: root.hasExtra
        visible: active
        sourceComponent: root.extra
        source: root.extra === null ? root.extraUrl : ""
    }
    Item { width: 1; height: 20 }
    Row {
        id: actions
        // Two halves; on a phone the action's label takes the room it needs from "Annuler" rather than being cut.
        readonly property real half: (width - 10) / 2
        readonly property real submitWidth: Math.max(half, Math.min(submitButton.implicitWidth, width - 10 - cancelButton.implicitWidth))
        width: parent.width
        spacing: 10
        ZvButton {
            id: cancelButton
            objectName: "markPaidCancel"
            width: actions.width - 10 - actions.submitWidth
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: if (root.request) root.request.dismiss()
        }
        ZvButton {
            id: submitButton
            objectName: "markPaidSubmit"
            width: actions.submitWidth
            label: qsTr("Marquer comme payé")
            color: "#059669"
            icon: ZvIcons.solid(0xF00C)
            onClicked: root.submit()
        }
    }
}
