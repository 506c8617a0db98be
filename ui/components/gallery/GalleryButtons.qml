import QtQuick
import Orvantis.Ui

// Section 1: every button variant, the three sizes, disabled and loading, and a full-width button.
ZvCard {
    id: card

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    padding: 16
    radius: 20

    function noop() {}

    Column {
        spacing: 14

        GalleryWrap {
            gap: 10
            samples: [
                Component { ZvButton { label: "Créer"; icon: "add"; onClicked: card.noop() } },
                Component { ZvButton { label: "Connecter un compte bancaire"; variant: ZvButtonVariant.Gradient; icon: "link"; pill: true; onClicked: card.noop() } },
                Component {
                    ZvButton {
                        label: "Scanner"
                        variant: ZvButtonVariant.Gradient
                        icon: ZvIcons.solid(0xe2ca)
                        gradient: ZvGradients.linear(["#FF4F46E5", "#FF818CF8"])
                        pill: true
                        onClicked: card.noop()
                    }
                },
                Component { ZvButton { label: "Exporter CSV"; variant: ZvButtonVariant.Secondary; icon: "download_outlined"; trailingIcon: "expand_more"; onClicked: card.noop() } },
                Component { ZvButton { label: "Retour"; variant: ZvButtonVariant.Secondary; icon: "arrow_back"; onClicked: card.noop() } },
                Component { ZvButton { label: "Personnaliser"; variant: ZvButtonVariant.Outline; icon: "dashboard_customize_outlined"; onClicked: card.noop() } },
                Component { ZvButton { label: "Ghost"; variant: ZvButtonVariant.Ghost; onClicked: card.noop() } },
                Component { ZvButton { label: "Supprimer"; variant: ZvButtonVariant.Danger; icon: ZvIcons.solid(0xf1f8); onClicked: card.noop() } },
                Component { ZvButton { label: "Ajouter un email"; variant: ZvButtonVariant.Link; icon: "add"; onClicked: card.noop() } },
                Component { ZvButton { label: "Tous"; variant: ZvButtonVariant.Dark; onClicked: card.noop() } }
            ]
        }
        GalleryWrap {
            gap: 10
            samples: [
                Component { ZvButton { label: "Small"; size: ZvButtonSize.Sm; onClicked: card.noop() } },
                Component { ZvButton { label: "Medium"; onClicked: card.noop() } },
                Component { ZvButton { label: "Large"; size: ZvButtonSize.Lg; onClicked: card.noop() } },
                // Without an action a button is disabled.
                Component { ZvButton { label: "Disabled"; enabled: false } },
                Component { ZvButton { label: "Chargement"; loading: true; enabled: false } },
                Component { ZvButton { label: "Loading"; variant: ZvButtonVariant.Secondary; loading: true; onClicked: card.noop() } },
                Component { ZvButton { label: "Enregistrer"; icon: ZvIcons.regular(0xf0c7); color: "#FF3A0F65"; pill: true; onClicked: card.noop() } }
            ]
        }
        Item {
            width: 320
            height: fullButton.height
            ZvButton {
                id: fullButton
                width: parent.width
                label: "Connecter ma banque"
                variant: ZvButtonVariant.Gradient
                size: ZvButtonSize.Lg
                icon: ZvIcons.solid(0xf19c)
                fullWidth: true
                onClicked: card.noop()
            }
        }
    }
}
