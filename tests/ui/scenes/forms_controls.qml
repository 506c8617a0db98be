import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// Form controls driven by the scene's own values: check boxes (tristate, mixed, disabled), switches
// (small, large, coloured, disabled), radios, select cards (column and row, disabled, not tappable),
// field labels, a text field with an error and a text area; captions, a divider and the network mark.
Rectangle {
    id: root
    implicitHeight: 48 + (grid.columns === 2 ? Math.max(left.implicitHeight, right.implicitHeight) : left.implicitHeight + 20 + right.implicitHeight)
    color: ZvTheme.pageBg

    property var check: null
    property bool notify: true
    property bool large: false
    property string plan: "pro"
    property int card: 1
    property string note: "Livraison le matin, de préférence avant 10 h."

    GridLayout {
        id: grid
        x: 24
        y: 24
        width: root.width - 48
        columns: root.width >= 768 ? 2 : 1
        columnSpacing: 32
        rowSpacing: 20

        Column {
            id: left
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 12
            ZvUpperText { caption: "Cases à cocher"; fontSize: 11 }
            ZvCheckbox { value: root.check; tristate: true; label: "Trois états"; description: "Vrai, mixte puis faux"; onToggled: v => root.check = v }
            ZvCheckbox { value: true; label: "Cochée" }
            ZvCheckbox { value: null; tristate: true; label: "Mixte" }
            ZvCheckbox { value: true; enabled: false; label: "Désactivée" }
            ZvUpperText { caption: "Interrupteurs"; fontSize: 11 }
            ZvSwitch { width: 300; value: root.notify; onChanged: v => root.notify = v; label: "Notifications"; description: "Recevoir un e-mail à chaque paiement" }
            ZvSwitch { value: root.large; large: true; onChanged: v => root.large = v }
            ZvSwitch { value: true; activeColor: "#FF059669"; onChanged: v => {} }
            ZvSwitch { width: 300; value: true; label: "Sans action"; enabled: false }
            ZvUpperText { caption: "Boutons radio"; fontSize: 11 }
            ZvRadio { value: "free"; groupValue: root.plan; onChanged: v => root.plan = v; label: "Gratuit" }
            ZvRadio { value: "pro"; groupValue: root.plan; onChanged: v => root.plan = v; label: "Pro"; description: "Facturation illimitée" }
            ZvDivider { width: 300; label: "ou" }
            Row {
                spacing: 12
                ZvPeppolIcon { size: 24 }
                ZvPeppolIcon { size: 24; tint: "#FF059669" }
                ZvPeppolIcon { size: 40; tint: ZvTheme.textMuted }
            }
        }

        Column {
            id: right
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 12
            Row {
                spacing: 12
                ZvSelectCard { width: 150; selected: root.card === 0; onClicked: root.card = 0; icon: "fa-solid fa-store"; title: "Boutique"; description: "Vente au comptoir" }
                ZvSelectCard { width: 150; selected: root.card === 1; onClicked: root.card = 1; icon: "fa-solid fa-globe"; title: "En ligne"; description: "Site marchand" }
            }
            ZvSelectCard { width: Math.min(parent.width, 340); horizontal: true; selected: true; icon: "fa-solid fa-building"; title: "Société"; description: "Numéro d'entreprise et TVA" }
            ZvSelectCard { width: Math.min(parent.width, 340); horizontal: true; tappable: false; icon: "fa-solid fa-user"; title: "Indépendant, sans action"; description: "Ne réagit pas" }
            ZvSelectCard { width: Math.min(parent.width, 340); horizontal: true; enabled: false; icon: "fa-solid fa-lock"; title: "Désactivée" }
            ZvFieldLabel { width: Math.min(parent.width, 340); text: "Adresse e-mail"; required: true; trailing: Component { ZvLink { label: "Aide"; fontSize: 12; onClicked: {} } } }
            ZvTextField { width: Math.min(parent.width, 340); label: "Numéro de TVA"; required: true; placeholder: "BE0123456789"; errorText: "Numéro de TVA invalide" }
            ZvTextField { width: Math.min(parent.width, 340); label: "Référence"; placeholder: "Facultatif"; helperText: "Visible par le client" }
            ZvTextArea { width: Math.min(parent.width, 340); label: "Remarque"; text: root.note; onChanged: t => root.note = t; maxLength: 200 }
        }
    }
}
