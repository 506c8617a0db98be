import QtQuick
import Orvantis.App
import Orvantis.Ui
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

    SocialContributionMarkPaidFormState {
        id: form
        context: AppServices.pageContext
        given: ({ amount: root.amount, paymentTypeId: root.paymentTypeId, bankAccountId: root.bankAccountId })
    }

    PaymentFields {
        width: parent.width
        form: root.formState
        amount: root.amount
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
