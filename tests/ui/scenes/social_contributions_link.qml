import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The link form of instalment 8 (878,10 €) against the stand-in, on a card as its modal holds it; "--set
// kind=document" the document form, "--set mode=1" the transaction form's "Créer un paiement" tab.
Rectangle {
    property string kind: "transaction"
    property int mode: 0

    implicitHeight: 760
    color: ZvTheme.pageBg

    Rectangle {
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 640)
        height: form.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        InstallmentLinkForm {
            id: form
            x: 24; y: 24
            width: parent.width - 48
            kind: parent.parent.kind
            installmentId: 8
            amount: 878.1
        }
    }
    onModeChanged: form.formState.mode = mode
    Component.onCompleted: form.formState.mode = mode
}
