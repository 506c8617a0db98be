import QtQuick
import Orvantis.Ui

// Section 6: a warning banner with an action, an info banner with a close button that stays, and a
// success banner. The floating notice of the section's title is the page's own.
Column {
    id: section

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    spacing: 10

    ZvBanner {
        width: parent.width
        variant: ZvBannerVariant.Warning
        title: "Compte bancaire manquant"
        message: "Connectez votre compte bancaire pour que vos factures soient conformes (IBAN, BIC) et pour activer les paiements et Peppol."
        icon: ZvIcons.solid(0xf19c)
        horizontalPadding: 18
        verticalPadding: 12
        action: Component {
            ZvButton { label: "Connecter un compte bancaire"; variant: ZvButtonVariant.Gradient; icon: "link"; pill: true; onClicked: {} }
        }
    }
    ZvBanner {
        width: parent.width
        variant: ZvBannerVariant.Info
        title: "Information"
        message: "Votre dossier est synchronisé avec votre comptable."
        icon: "info_outline"
        horizontalPadding: 18
        verticalPadding: 12
        closable: true
        onCloseAction: {}
    }
    ZvBanner {
        width: parent.width
        variant: ZvBannerVariant.Success
        title: "Peppol activé"
        message: "Vous pouvez recevoir des factures électroniques."
        icon: "check_circle_outline"
        horizontalPadding: 18
        verticalPadding: 12
    }
}
