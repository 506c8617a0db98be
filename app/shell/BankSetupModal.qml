import QtQuick
import Orvantis.Ui
import Orvantis.App

// The invitation to connect a bank: a hero modal with three ways out (connect in the application,
// continue on a smartphone, later). showBankSetupModal() records the prompt before anything is
// shown, so every way of closing counts as one; finished() tells that the choice was handled.
Item {
    id: root

    signal finished

    property var request: null
    readonly property BankSetupPrompt prompt: promptObject

    function showBankSetupModal() {
        promptObject.prepare();
        const opened = hero.show();
        root.request = opened;
        opened.completed.connect(function (result) {
            if (root.request === opened)
                root.request = null;
            promptObject.finish(result);
        });
        return opened;
    }

    function closeWith(answer) {
        if (root.request)
            root.request.close(answer);
    }

    BankSetupPrompt {
        id: promptObject
        shell: ShellController
        onFinished: root.finished()
    }

    ZvHeroModal {
        id: hero
        // The shell's prompt: it stays over a change of page.
        outlivesPage: true
        headerIcon: "fa-solid fa-building-columns"
        title: "Reliez votre compte bancaire"
        subtitle: "Connectez votre banque pour lier vos paiements à vos factures et garder des documents de facturation parfaitement conformes."
        features: [
            ZvHeroFeature {
                icon: "fa-solid fa-link"
                color: "#4F46E5"
                title: "Chaque paiement lié"
                text: qsTr("Rapprochez automatiquement vos transactions et vos factures.")
            },
            ZvHeroFeature {
                icon: "fa-solid fa-shield-halved"
                color: "#059669"
                title: "Documents conformes"
                text: qsTr("Vos justificatifs de paiement rendent votre comptabilité irréprochable.")
            },
            ZvHeroFeature {
                icon: "fa-regular fa-share-from-square"
                color: "#2DD4BF"
                title: "Fichier CODA pour votre comptable"
                text: qsTr("Un fichier CODA de vos mouvements bancaires est partagé automatiquement avec votre comptable.")
            },
            ZvHeroFeature {
                icon: "fa-solid fa-lock"
                color: "#7C3AED"
                title: "100 % sécurisé"
                text: qsTr("Connexion via un prestataire agréé, en lecture seule. Vos identifiants ne sont jamais stockés.")
            }
        ]
        primaryLabel: "Connecter ma banque"
        primaryIcon: "fa-solid fa-building-columns"
        ownResults: true
        onPrimaryAction: root.closeWith("connect")
        secondaryLabel: "Continuer sur mon smartphone"
        // The icon names table has no QR code: its glyph, from the solid set.
        secondaryIcon: ZvIcons.solid(0xf029)
        secondaryEnabled: true
        onSecondaryAction: root.closeWith("mobile")
        postponeLabel: "Plus tard"
        onPostponeAction: root.closeWith("later")
    }
}
