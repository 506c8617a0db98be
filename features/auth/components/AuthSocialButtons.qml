import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth

// Apple and Google sign-in, which only the web front end offers: each button says so and opens
// the web front end's sign-in page of that provider in the browser.
Column {
    id: root

    spacing: 12

    function open(provider) {
        ZvToasts.show(qsTr("Disponible sur le web pour l'instant"), ZvToasts.Info);
        AuthWeb.openWebPath(AppServices.pageContext, "/login/" + provider);
    }

    ZvAuthButton {
        objectName: "authSocialApple"
        width: root.width
        secondary: true
        label: AuthStrings.continueWithApple
        icon: "fa-brands fa-apple"
        onClicked: root.open("apple")
    }
    ZvAuthButton {
        objectName: "authSocialGoogle"
        width: root.width
        secondary: true
        label: AuthStrings.continueWithGoogle
        // The Google mark of the brands font (no class name for it in the icon table).
        icon: ZvIcons.brands(0xF1A0)
        onClicked: root.open("google")
    }
}
