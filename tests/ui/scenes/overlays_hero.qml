import QtQuick
import Orvantis.Ui

// The bank connection hero modal: gradient header, benefits, primary, secondary and postpone.
Rectangle {
    implicitHeight: 820
    color: ZvTheme.pageBg

    ZvLabel { x: 24; y: 24; text: "Tableau de bord"; textStyle: ZvText.pageTitle(ZvTheme.textPrimary) }

    ZvHeroModal {
        id: hero
        headerIcon: ZvIcons.solid(0xf19c)
        title: "Connectez votre banque"
        subtitle: "Vos transactions arrivent automatiquement, prêtes à être justifiées."
        features: [
            ZvHeroFeature { icon: "fa-solid fa-bolt"; title: "Synchronisation quotidienne"; text: "Les mouvements de vos comptes arrivent chaque matin." },
            ZvHeroFeature { icon: "fa-solid fa-shield-halved"; title: "Accès en lecture seule"; text: "Aucun paiement ne peut être fait depuis l'application."; color: "#10B981" },
            ZvHeroFeature { icon: "fa-solid fa-receipt"; title: "Justificatifs rapprochés"; text: "Chaque dépense trouve sa pièce."; color: "#F59E0B" }
        ]
        primaryLabel: "Connecter ma banque"
        primaryIcon: ZvIcons.solid(0xf19c)
        secondaryLabel: "En savoir plus"
        secondaryIcon: "fa-solid fa-circle-info"
        secondaryEnabled: true
        postponeLabel: "Plus tard"
    }

    ZvOverlayHost { anchors.fill: parent }

    Timer {
        running: true
        interval: 1
        onTriggered: hero.show()
    }
}
