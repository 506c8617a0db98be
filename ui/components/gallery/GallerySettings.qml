import QtQuick
import Orvantis.Ui

// Section 17: the settings navigation (its selection kept by the gallery's state) in the first of
// three columns, then a card across the row with a section title, a form grid, a labelled
// divider, key caps, links and a sentence with a link span.
ZvFormGrid {
    id: grid

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    columns: 3
    columnSpacing: 16
    rowSpacing: 16
    minColumnsWidth: 560

    ZvCard {
        padding: 0
        ZvSettingsNav {
            objectName: "gallerySettingsNav"
            selectedKey: grid.gallery.settingsKey
            onEntrySelected: (key) => grid.gallery.settingsKey = key
            inset: 12
            header: Component {
                Row {
                    spacing: 14
                    ZvAvatar { name: "Atelier Lumen"; size: 56; ring: true; muted: true; anchors.verticalCenter: parent.verticalCenter }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        ZvLabel { text: "Atelier Lumen"; textStyle: ZvText.base(ZvTheme.textPrimary, 700) }
                        ZvLabel { text: "contact@atelier-lumen.be"; textStyle: ZvText.s13(ZvTheme.textMuted) }
                    }
                }
            }
            entries: [
                ZvSettingsNavEntry { header: true; label: qsTr("Entreprise") },
                ZvSettingsNavEntry { key: "general"; label: qsTr("Informations générales"); icon: ZvIcons.regular(0xf1ad) },
                ZvSettingsNavEntry { key: "bce"; label: qsTr("Fiche BCE"); icon: ZvIcons.regular(0xf15c) },
                ZvSettingsNavEntry { key: "ubo"; label: qsTr("Bénéficiaires (UBO)"); icon: ZvIcons.solid(0xf505) },
                ZvSettingsNavEntry { key: "identity"; label: qsTr("Identité"); icon: ZvIcons.solid(0xf53f) },
                ZvSettingsNavEntry { header: true; label: qsTr("Business") },
                ZvSettingsNavEntry { key: "docs"; label: qsTr("Documents"); icon: ZvIcons.solid(0xf570) },
                ZvSettingsNavEntry { header: true; label: qsTr("Intégrations") },
                ZvSettingsNavEntry { key: "peppol"; label: qsTr("Peppol"); icon: ZvIcons.solid(0xf1b3); color: "#FF6366F1" }
            ]
        }
    }
    ZvFormSpan {
        ZvCard {
            padding: 16
            Column {
                ZvSectionTitle {
                    width: parent.width
                    title: "Informations générales"
                    subtitle: "Informations principales de votre entreprise."
                    icon: ZvIcons.regular(0xf1ad)
                    bottomInset: 16
                }
                ZvFormGrid {
                    width: parent.width
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 16
                    minColumnsWidth: 560
                    ZvTextField { label: "Nom commercial"; required: true; initialValue: "Atelier Lumen"; prefixIcon: ZvIcons.solid(0xf54e) }
                    ZvTextField { label: "Nom de l'entreprise"; initialValue: "Atelier Lumen"; prefixIcon: ZvIcons.regular(0xf1ad) }
                    ZvFormSpan {
                        ZvTextField {
                            label: "Régime TVA"
                            initialValue: "Franchisé (TVA non applicable)"
                            helperText: "Franchise = pas de TVA facturée (petits CA). Réel = TVA applicable (taux normaux)."
                        }
                    }
                }
                Item { width: 1; height: 16 }
                ZvDivider { width: parent.width; label: "ou" }
                Item { width: 1; height: 16 }
                Flow {
                    width: parent.width
                    spacing: 16
                    ZvKbd { text: "⌘K" }
                    ZvKbd { text: "Esc" }
                    ZvLink { label: "Voir la fiche client"; icon: "open_in_new"; fontSize: 13; bold: true; onClicked: {} }
                    ZvLink { label: "Lire les CGV"; fontSize: 13; bold: true; external: true; onClicked: {} }
                    Row {
                        ZvLabel { text: qsTr("J'accepte les "); textStyle: ZvText.xs(ZvTheme.textSecondary) }
                        ZvLabel {
                            text: qsTr("conditions générales de vente")
                            textStyle: ZvText.xs("#FF4F46E5")
                            font.underline: true
                        }
                        ZvLabel { text: "."; textStyle: ZvText.xs(ZvTheme.textSecondary) }
                    }
                }
            }
        }
    }
}
