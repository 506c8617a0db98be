import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A section the application does not edit: its frame, the banner to the web page at its anchor and
// the names of its main settings as disabled fields; an id outside the table gets the generic frame.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    property string sectionId
    readonly property var meta: metas()[sectionId] || { icon: ZvIcons.solid(0xF013), title: qsTr("Paramètres"), subtitle: "", fields: [] }

    function metas() {
        return {
            "wallet": { icon: ZvIcons.solid(0xF555), title: qsTr("Wallet"), subtitle: qsTr("Paiements et encaissements Orvantis Wallet."),
                fields: [[qsTr("Compte de reversement"), ZvIcons.solid(0xF19C)], [qsTr("Fréquence de reversement"), ZvIcons.regular(0xF133)],
                         [qsTr("Devise"), ZvIcons.solid(0xF153)], [qsTr("Notifications de paiement"), ZvIcons.regular(0xF0F3)]] },
            "place": { icon: ZvIcons.solid(0xF3C5), title: qsTr("Place"), subtitle: qsTr("Votre fiche publique sur Orvantis Place (annuaire et marketplace)."),
                fields: [[qsTr("Visible dans l'annuaire"), ZvIcons.regular(0xF06E)], [qsTr("Catégorie Place"), ZvIcons.solid(0xF02C)],
                         [qsTr("Zone de livraison"), ZvIcons.solid(0xF0D1)], [qsTr("Lien de réservation"), ZvIcons.solid(0xF0C1)]] },
            "routesheets": { icon: ZvIcons.solid(0xF4D7), title: qsTr("Feuilles de route"), subtitle: qsTr("Carnet de route et indemnités kilométriques."),
                fields: [[qsTr("Adresse de départ par défaut"), ZvIcons.solid(0xF015)], [qsTr("Indemnité kilométrique (€/km)"), ZvIcons.solid(0xF153)],
                         [qsTr("Véhicule par défaut"), ZvIcons.solid(0xF1B9)], [qsTr("Arrondi des distances"), ZvIcons.solid(0xF545)]] },
            "pos": { icon: ZvIcons.solid(0xF54E), title: qsTr("Point de Vente"), subtitle: qsTr("Gérez vos points de vente, terminaux et paramètres de caisse"),
                fields: [[qsTr("Nom du point de vente"), ZvIcons.solid(0xF54E)], [qsTr("Imprimante tickets"), ZvIcons.solid(0xF02F)],
                         [qsTr("Fond de caisse"), ZvIcons.solid(0xF51E)], [qsTr("Pied de ticket"), ZvIcons.solid(0xF543)]] },
            "smtp": { icon: ZvIcons.solid(0xF658), title: qsTr("Serveur SMTP"), subtitle: qsTr("Configurez votre propre serveur d'envoi d'emails pour personnaliser l'expérience de vos clients."),
                fields: [[qsTr("Hôte SMTP"), ZvIcons.solid(0xF233)], [qsTr("Port"), ZvIcons.solid(0x23)], [qsTr("Utilisateur"), ZvIcons.regular(0xF007)],
                         [qsTr("Mot de passe"), ZvIcons.solid(0xF084)], [qsTr("Expéditeur (nom)"), ZvIcons.solid(0xF5B7)], [qsTr("Expéditeur (e-mail)"), ZvIcons.regular(0xF0E0)]] },
            "warehouses": { icon: ZvIcons.solid(0xF494), title: qsTr("Gestion des entrepôts"), subtitle: qsTr("Gérez vos entrepôts et lieux de stockage"),
                fields: [[qsTr("Entrepôt par défaut"), ZvIcons.solid(0xF494)], [qsTr("Suivi des stocks via OCR"), ZvIcons.solid(0xF468)], [qsTr("Alerte de stock bas"), ZvIcons.regular(0xF0F3)]] },
            "vcard": { icon: ZvIcons.regular(0xF2BB), title: qsTr("Kelo VCard"), subtitle: qsTr("Votre carte de visite digitale partageable."),
                fields: [[qsTr("Thème"), ZvIcons.solid(0xF53F)], [qsTr("Titre affiché"), ZvIcons.solid(0xF1DC)], [qsTr("Biographie"), ZvIcons.solid(0xF036)], [qsTr("Lien public"), ZvIcons.solid(0xF0C1)]] },
            "sidebar": { icon: ZvIcons.solid(0xF0C9), title: qsTr("Personnalisation du Sidebar"), subtitle: qsTr("Réorganise, masque, ou personnalise chaque item de ton menu latéral."),
                fields: [[qsTr("Entrées visibles"), ZvIcons.regular(0xF06E)], [qsTr("Ordre des sections"), ZvIcons.solid(0xE4AF)], [qsTr("Entrée par défaut"), ZvIcons.solid(0xF015)]] }
        };
    }

    objectName: "placeholderSection"
    icon: meta.icon
    title: meta.title
    subtitle: meta.subtitle

    SettingsWebOnlyBanner {
        width: parent.width
        pageState: root.pageState
        sectionId: root.sectionId
    }
    Item { width: 1; height: 16 }
    Grid {
        id: fieldGrid
        objectName: "placeholderFields"
        width: parent.width
        columns: width >= 560 ? 2 : 1
        columnSpacing: 16
        rowSpacing: 16
        Repeater {
            model: root.meta.fields
            delegate: ZvTextField {
                required property var modelData
                objectName: "placeholderField"
                width: fieldGrid.columns === 2 ? (fieldGrid.width - 16) / 2 : fieldGrid.width
                enabled: false
                label: modelData[0]
                prefixIcon: modelData[1]
                placeholder: qsTr("Configuré sur le web")
            }
        }
    }
}
