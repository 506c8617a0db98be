import QtQuick
import Orvantis.Ui
import Orvantis.App

// The warning above the page while no bank account is linked, with the way to connect one.
Item {
    id: root

    property real padding: 16

    signal connectRequested

    implicitHeight: banner.implicitHeight + 2 * padding

    ZvBanner {
        id: banner
        objectName: "bankMissingBanner"
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        variant: ZvBannerVariant.Warning
        icon: "fa-solid fa-building-columns"
        title: "Compte bancaire manquant"
        message: "Connectez votre compte bancaire pour que vos factures soient conformes (IBAN, BIC) et pour activer les paiements et Peppol."
        action: Component {
            ZvButton {
                objectName: "bankMissingConnect"
                variant: ZvButtonVariant.Gradient
                size: ZvButtonSize.Md
                icon: "fa-solid fa-link"
                label: "Connecter un compte bancaire"
                onClicked: root.connectRequested()
            }
        }
    }
}
