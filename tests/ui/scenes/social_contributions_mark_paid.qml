import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The payment form of an instalment of 878,10 € against the stand-in, on a card as its modal holds it.
Rectangle {
    implicitHeight: 700
    color: ZvTheme.pageBg

    Rectangle {
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 520)
        height: form.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        InstallmentPaymentForm {
            id: form
            x: 24; y: 24
            width: parent.width - 48
            amount: 878.1
            bankAccountId: 11
        }
    }
}
