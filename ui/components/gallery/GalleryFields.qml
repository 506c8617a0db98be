import QtQuick
import Orvantis.Ui

// Section 3: text fields in their settings, the three selects (the country and the legal form
// kept by the gallery's state) and a text area across both columns.
ZvCard {
    id: card

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    padding: 16
    radius: 20

    component Flag: ZvFlag { implicitWidth: 20; width: 20; radius: 3 }
    Component { id: flagBe; Flag { code: "be" } }
    Component { id: flagFr; Flag { code: "fr" } }
    Component { id: flagLu; Flag { code: "lu" } }
    Component { id: flagNl; Flag { code: "nl" } }
    Component { id: flagDe; Flag { code: "de" } }
    Component { id: flagGb; Flag { code: "gb" } }
    Component { id: flagUs; Flag { code: "us" } }

    readonly property var countries: [
        { value: "be", label: "Belgique", leading: flagBe },
        { value: "fr", label: "France", leading: flagFr },
        { value: "lu", label: "Luxembourg", leading: flagLu },
        { value: "nl", label: "Pays-Bas", leading: flagNl },
        { value: "de", label: "Allemagne", leading: flagDe },
        { value: "gb", label: "Royaume-Uni", leading: flagGb },
        { value: "us", label: "États-Unis", leading: flagUs }
    ]
    readonly property var legalForms: [
        { value: "srl", label: "SRL", subtitle: "Société à responsabilité limitée" },
        { value: "sa", label: "SA" },
        { value: "indep", label: "Indépendant" }
    ]

    ZvFormGrid {
        columns: 2
        columnSpacing: 16
        rowSpacing: 16
        minColumnsWidth: 560

        ZvTextField { label: "Nom commercial"; required: true; initialValue: "Atelier Lumen"; prefixIcon: ZvIcons.solid(0xf54e) }
        ZvTextField { label: "Nom de l'entreprise"; placeholder: "Entrez un nom"; prefixIcon: ZvIcons.regular(0xf1ad) }
        ZvTextField { label: "Prix de vente HT"; required: true; placeholder: "0,00"; suffixText: "€"; inputMethodHints: Qt.ImhFormattedNumbersOnly }
        ZvTextField { label: "Capital social"; placeholder: "Ex: 10 000 €"; prefixIcon: ZvIcons.solid(0xf153); helperText: "Montant indicatif." }
        ZvTextField { label: "Email"; placeholder: "contact@atelier-lumen.be"; prefixIcon: "mail_outline"; errorText: "Adresse invalide." }
        ZvTextField {
            label: "Mot de passe"
            placeholder: "Mot de passe"
            prefixIcon: "lock_outline"
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            obscure: true
            password: true
            autocorrect: false
        }
        ZvTextField { label: "Dense"; placeholder: "Compact"; dense: true }
        ZvTextField { label: "Lecture seule"; initialValue: "BE0123.456.789"; prefixIcon: ZvIcons.regular(0xf15c); readOnly: true }
        ZvTextField { label: "Désactivé"; initialValue: "Indisponible"; enabled: false }
        ZvSelect {
            objectName: "galleryCountrySelect"
            label: "Pays"
            items: card.countries
            value: card.gallery.country
            placeholder: "Sélectionner..."
            searchable: true
            searchPlaceholder: "Rechercher..."
            emptyText: "Aucun résultat"
            menuMaxHeight: 320
            onChanged: (value) => card.gallery.country = value
        }
        ZvSelect {
            objectName: "galleryLegalFormSelect"
            label: "Forme juridique"
            items: card.legalForms
            value: card.gallery.legalForm
            placeholder: "Sélectionner une forme juridique"
            clearable: true
            onChanged: (value) => card.gallery.legalForm = value
        }
        ZvSelect { label: "Désactivé"; items: []; placeholder: "Aucun"; enabled: false }
        ZvFormSpan {
            ZvTextArea { label: "Description de l'activité"; placeholder: "Description détaillée de votre activité..."; minLines: 3; maxLines: 8 }
        }
    }
}
