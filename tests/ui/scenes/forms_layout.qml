import QtQuick
import Orvantis.Ui

// Page layout pieces: a settings navigation (header, group headers, a selected entry, an entry
// with its own icon colour) beside a card with a section title and a two-column form grid (a span
// row and a lone last field); a link inside running text.
Rectangle {
    id: root
    // The window takes its height when the scene loads, before the rows are laid out.
    implicitHeight: width >= 768 ? 560 : 940
    color: ZvTheme.pageBg

    property string section: "company"
    readonly property bool wide: width >= 768

    Rectangle {
        id: navCard
        x: 24
        y: 24
        width: root.wide ? 260 : root.width - 48
        height: nav.implicitHeight
        radius: 16
        color: ZvTheme.surface
        border.color: ZvTheme.border

        ZvSettingsNav {
            id: nav
            width: parent.width
            selectedKey: root.section
            onEntrySelected: k => root.section = k
            header: Component { ZvLabel { text: "Paramètres"; textStyle: ZvText.cardTitle(ZvTheme.textPrimary) } }
            entries: [
                ZvSettingsNavEntry { header: true; label: "Entreprise" },
                ZvSettingsNavEntry { key: "company"; label: "Informations"; icon: "fa-solid fa-building" },
                ZvSettingsNavEntry { key: "bank"; label: "Comptes bancaires"; icon: "fa-solid fa-building-columns" },
                ZvSettingsNavEntry { key: "peppol"; label: "Facturation électronique"; icon: "fa-solid fa-paper-plane"; color: "#FF059669" },
                ZvSettingsNavEntry { header: true; label: "Compte" },
                ZvSettingsNavEntry { key: "profile"; label: "Profil"; icon: "fa-solid fa-user" },
                ZvSettingsNavEntry { key: "security"; label: "Sécurité et mot de passe" }
            ]
        }
    }

    Rectangle {
        id: card
        x: root.wide ? navCard.x + navCard.width + 24 : 24
        y: root.wide ? 24 : navCard.y + navCard.height + 24
        width: root.width - x - 24
        height: content.implicitHeight + 40
        radius: 16
        color: ZvTheme.surface
        border.color: ZvTheme.border

        Column {
            id: content
            x: 20
            y: 20
            width: parent.width - 40

            ZvSectionTitle {
                width: parent.width
                title: "Informations de l'entreprise"
                subtitle: "Ces données apparaissent sur vos factures"
                icon: "fa-solid fa-building"
                action: Component { ZvButton { label: "Enregistrer"; size: ZvButtonSize.Sm; onClicked: {} } }
            }
            ZvFormGrid {
                width: parent.width
                ZvTextField { label: "Nom"; text: "Atelier Dupont" }
                ZvTextField { label: "Numéro de TVA"; text: "BE0123456789" }
                ZvFormSpan { ZvTextField { label: "Adresse"; text: "Rue de la Loi 16, 1000 Bruxelles" } }
                ZvSelect { label: "Pays"; items: [{ value: "BE", label: "Belgique" }, { value: "FR", label: "France" }]; value: "BE" }
            }
            Item { width: 1; height: 16 }
            ZvSectionTitle { width: parent.width; title: "Conditions"; icon: "fa-solid fa-file-contract" }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                font.family: "Inter"
                font.pixelSize: 12
                color: ZvTheme.textSecondary
                text: "J'accepte les " + ZvFormLayout.linkSpan("conditions générales de vente")
            }
        }
    }
}
