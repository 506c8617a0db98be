import QtQuick
import Orvantis.Ui
import Orvantis.Profile

// The notifications tab: three cards of switches, each saved at once by the page (one request at a time); a card's
// subtitle counts its switches that are on.
Column {
    id: root

    property ProfileEditPageState pageState
    readonly property var prefs: pageState ? pageState.notificationPrefs : ({})
    readonly property var groups: [
        { title: qsTr("Activité commerciale"), icon: ZvIcons.solid(0xF07A), items: [
            { key: "new_customer", title: qsTr("Nouveau client"), description: qsTr("Un client vient de s'inscrire ou a été créé") },
            { key: "new_order", title: qsTr("Nouvelle commande"), description: qsTr("Commande reçue depuis votre site ou Place") },
            { key: "new_invoice", title: qsTr("Nouvelle facture"), description: qsTr("Facture émise ou reçue") },
            { key: "new_receipt", title: qsTr("Nouveau reçu"), description: qsTr("Ticket de caisse enregistré") },
            { key: "new_payment", title: qsTr("Nouveau paiement"), description: qsTr("Encaissement ou rapprochement bancaire") }
        ] },
        { title: qsTr("Peppol"), icon: ZvIcons.solid(0xF1B3), items: [
            { key: "peppol_invoice_received", title: qsTr("Facture Peppol reçue"), description: qsTr("Un fournisseur vous a envoyé une facture") },
            { key: "peppol_invoice_paid", title: qsTr("Facture Peppol payée"), description: qsTr("Un client a réglé une facture envoyée via Peppol") }
        ] },
        { title: qsTr("Compte"), icon: ZvIcons.solid(0xF505), items: [
            { key: "security_alert", title: qsTr("Alertes de sécurité"), description: qsTr("Nouvelle connexion, changement de mot de passe") },
            { key: "notifications", title: qsTr("Notifications dans l'application"), description: qsTr("Centre de notifications et push") },
            { key: "newsletter", title: qsTr("Newsletter"), description: qsTr("Nouveautés et conseils Orvantis") },
            { key: "feature_emails", title: qsTr("Nouvelles fonctionnalités"), description: qsTr("E-mails de présentation des nouveautés") }
        ] }
    ]

    objectName: "profileNotificationsTab"
    spacing: 20

    Repeater {
        model: root.groups
        ProfileGroup {
            id: group
            required property var modelData
            width: root.width
            title: modelData.title
            subtitle: (root.prefs, root.pageState.groupCount(modelData.items.map((i) => i.key)))
            icon: modelData.icon
            Repeater {
                model: group.modelData.items
                ZvSwitch {
                    required property var modelData
                    objectName: "profileNotification_" + modelData.key
                    width: group.width - 40
                    label: modelData.title
                    description: modelData.description
                    value: root.prefs[modelData.key] !== false
                    onChanged: (on) => root.pageState.toggleNotification(modelData.key, on)
                }
            }
        }
    }
}
