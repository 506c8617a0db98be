import QtQuick
import Orvantis.Ui

// Section 14: one button per overlay: the customer modal, the three confirmations (the danger one
// toasting its answer through the gallery's state), the hero modal, a bottom sheet and the five
// kinds of toast.
ZvCard {
    id: card

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    padding: 16
    radius: 20

    function openCustomerModal() {
        return ZvOverlays.modal(customerForm, {
            "title": "Nouveau client",
            "subtitle": "Formulaire pour créer un nouveau client.",
            "icon": ZvIcons.solid(0xf234),
            "size": ZvModalSize.Lg,
            "actions": [cancelAction, saveAction]
        });
    }
    function openSheet() {
        return ZvOverlays.bottomSheet(statusField, {
            "title": "Filtres",
            "icon": "tune",
            "actions": [applyAction]
        });
    }

    Component {
        id: customerForm
        ZvFormGrid {
            columns: 2
            columnSpacing: 16
            rowSpacing: 16
            minColumnsWidth: 560
            ZvTextField { label: "Prénom" }
            ZvTextField { label: "Nom" }
            ZvFormSpan { ZvTextField { label: "Email"; prefixIcon: "mail_outline" } }
        }
    }
    Component { id: cancelAction; ZvButton { label: "Annuler"; variant: ZvButtonVariant.Secondary; onClicked: ZvOverlay.dismiss() } }
    Component { id: saveAction; ZvButton { label: "Enregistrer"; icon: ZvIcons.regular(0xf0c7); onClicked: ZvOverlay.dismiss() } }
    Component { id: statusField; ZvTextField { label: "Statut" } }
    Component { id: applyAction; ZvButton { label: "Appliquer"; fullWidth: true; onClicked: ZvOverlay.dismiss() } }

    ZvHeroModal {
        id: hero
        visible: false
        headerIcon: ZvIcons.solid(0xf19c)
        title: "Reliez votre compte bancaire"
        subtitle: "Connectez votre banque pour lier vos paiements à vos factures et garder des documents de facturation parfaitement conformes."
        primaryLabel: "Connecter ma banque"
        primaryIcon: ZvIcons.solid(0xf19c)
        secondaryLabel: "Continuer sur mon smartphone"
        secondaryIcon: "qr_code"
        postponeLabel: "Plus tard"
        headerGradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
        size: ZvModalSize.Md
        features: [
            ZvHeroFeature { icon: "link"; title: "Chaque paiement lié"; text: "Rapprochez automatiquement vos transactions et vos factures." },
            ZvHeroFeature {
                icon: ZvIcons.solid(0xf3ed)
                title: "Documents conformes"
                text: "Vos justificatifs de paiement rendent votre comptabilité irréprochable."
                color: "#FF10B981"
            },
            ZvHeroFeature {
                icon: ZvIcons.solid(0xf1e0)
                title: "Fichier CODA pour votre comptable"
                text: "Un fichier CODA de vos mouvements bancaires est partagé automatiquement avec votre comptable."
                color: "#FF10B981"
            },
            ZvHeroFeature {
                icon: ZvIcons.solid(0xf023)
                title: "100 % sécurisé"
                text: "Connexion via un prestataire agréé, en lecture seule. Vos identifiants ne sont jamais stockés."
                color: "#FF9333EA"
            }
        ]
    }

    GalleryWrap {
        gap: 10
        samples: [
            Component { ZvButton { objectName: "galleryModalButton"; label: "Modal standard"; onClicked: card.openCustomerModal() } },
            Component { ZvButton { objectName: "galleryConfirmDanger"; label: "Confirm danger"; variant: ZvButtonVariant.Danger; onClicked: card.gallery.confirmDanger() } },
            Component {
                ZvButton {
                    label: "Confirm info"
                    variant: ZvButtonVariant.Secondary
                    onClicked: ZvOverlays.confirm({ "title": "Envoyer la facture ?", "type": ZvConfirmType.Info, "message": "Un e-mail sera envoyé au client." })
                }
            },
            Component {
                ZvButton {
                    label: "Confirm warning"
                    variant: ZvButtonVariant.Secondary
                    onClicked: ZvOverlays.confirm({ "title": "Quitter sans enregistrer ?", "type": ZvConfirmType.Warning })
                }
            },
            Component { ZvButton { label: "Hero modal"; variant: ZvButtonVariant.Gradient; pill: true; onClicked: hero.show() } },
            Component { ZvButton { label: "Bottom sheet"; variant: ZvButtonVariant.Secondary; onClicked: card.openSheet() } },
            Component { ZvButton { label: "Toast success"; variant: ZvButtonVariant.Outline; onClicked: ZvToasts.show("Client enregistré avec succès.") } },
            Component { ZvButton { label: "Toast error"; variant: ZvButtonVariant.Outline; onClicked: ZvToasts.show("Une erreur est survenue.", ZvToasts.Error) } },
            Component { ZvButton { label: "Toast info"; variant: ZvButtonVariant.Outline; onClicked: ZvToasts.show("Synchronisation en cours...", ZvToasts.Info) } },
            Component {
                ZvButton {
                    label: "Toast warning"
                    variant: ZvButtonVariant.Outline
                    onClicked: ZvToasts.show("Votre abonnement arrive à échéance dans 3 jours.", ZvToasts.Warning, { "title": "Attention" })
                }
            },
            Component { ZvButton { label: "Toast light"; variant: ZvButtonVariant.Outline; onClicked: ZvToasts.show("Nouveau message reçu.", ZvToasts.Light) } }
        ]
    }
}
