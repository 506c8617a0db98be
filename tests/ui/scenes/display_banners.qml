import QtQuick
import Orvantis.Ui

// Banners of every variant (with icon, message, action and close button), solid banners, a banner
// with only its title, and a floating notice placed in the corner of a page area.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    readonly property var variants: [ZvBannerVariant.Info, ZvBannerVariant.Success, ZvBannerVariant.Warning, ZvBannerVariant.Danger, ZvBannerVariant.Indigo]

    // Laid out at the window's width before the scene's height is read.
    onWidthChanged: {
        column.width = width - 48
        column.forceLayout()
    }

    component Caption: ZvLabel {
        textStyle: ZvText.upper(ZvTheme.textFaint, 10)
    }
    component Action: ZvButton {
        label: "Ajouter"
        size: ZvButtonSize.Sm
        variant: ZvButtonVariant.Secondary
        onClicked: {}
    }

    Column {
        id: column
        x: 24
        y: 24
        spacing: 12

        Caption { text: "SOFT" }
        Repeater {
            model: root.variants
            ZvBanner {
                width: column.width
                variant: modelData
                icon: "fa-solid fa-building-columns"
                title: "Compte bancaire manquant"
                message: "Ajoutez un compte bancaire pour recevoir les paiements de vos clients."
                action: Component { Action {} }
                closable: true
            }
        }

        Caption { text: "SOLID" }
        Repeater {
            model: root.variants
            ZvBanner {
                width: column.width
                variant: modelData
                solid: true
                icon: "fa-solid fa-triangle-exclamation"
                title: "Paiement refusé"
                message: "La carte a été refusée par la banque."
                closable: true
            }
        }

        Caption { text: "TITLE ONLY" }
        ZvBanner {
            width: column.width
            variant: ZvBannerVariant.Warning
            title: "Votre période d'essai se termine dans 3 jours"
        }

        Caption { text: "FLOATING NOTICE" }
        Rectangle {
            width: column.width
            height: 300
            radius: 16
            color: ZvTheme.surfaceAlt
            border.color: ZvTheme.border

            ZvFloatingNotice {
                positioned: true
                width: Math.min(360, parent.width - 40)
                kicker: "Compte bancaire"
                title: "Ajoutez votre compte bancaire"
                message: "Vos clients pourront vous payer directement par virement."
                primaryLabel: "Ajouter"
                secondaryLabel: "Plus tard"
                secondaryIcon: "fa-solid fa-clock"
                closable: true
            }
        }
    }
}
