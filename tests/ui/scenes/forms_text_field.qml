import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// Text fields: plain with help, required with an error, prefix icon, suffix text and icon, a
// password (hidden, then shown), dense, read-only, disabled with an error, a custom fill, an
// initial value, a label with a trailing piece, and a text area.
Rectangle {
    id: root
    implicitHeight: grid.implicitHeight + 48
    color: ZvTheme.pageBg

    property string name: "Atelier Dupont"
    property string price: "120,00"

    GridLayout {
        id: grid
        x: 24
        y: 24
        width: root.width - 48
        columns: root.width >= 768 ? 2 : 1
        columnSpacing: 32
        rowSpacing: 16

        ZvTextField { Layout.fillWidth: true; label: "Nom"; text: root.name; onChanged: t => root.name = t; helperText: "Tel qu'il apparaît sur les factures" }
        ZvTextField { Layout.fillWidth: true; label: "Numéro de TVA"; required: true; placeholder: "BE0123456789"; errorText: "Numéro de TVA invalide" }
        ZvTextField { Layout.fillWidth: true; label: "Rechercher"; placeholder: "Client, facture..."; prefixIcon: "search" }
        ZvTextField { Layout.fillWidth: true; label: "Prix unitaire"; text: root.price; onChanged: t => root.price = t; suffixText: "€"; alignment: Text.AlignRight }
        ZvTextField { Layout.fillWidth: true; label: "E-mail"; placeholder: "nom@exemple.be"; prefixIcon: "fa-regular fa-envelope"; suffixIcon: "fa-solid fa-circle-check" }
        ZvTextField { Layout.fillWidth: true; label: "Mot de passe"; text: "secret123"; password: true }
        ZvTextField { Layout.fillWidth: true; label: "Mot de passe"; text: "secret123"; password: true; obscured: false; helperText: "Au moins 8 caractères" }
        ZvTextField { Layout.fillWidth: true; label: "Filtre dense"; placeholder: "Rechercher..."; dense: true; prefixIcon: "search" }
        ZvTextField { Layout.fillWidth: true; label: "Référence"; text: "FAC-2024-0042"; readOnly: true }
        ZvTextField { Layout.fillWidth: true; label: "Désactivé"; text: "BE0123456789"; enabled: false; errorText: "Numéro de TVA invalide" }
        ZvTextField { Layout.fillWidth: true; label: "Remise"; initialValue: 10; suffixText: "%"; fillColor: ZvTheme.surfaceAlt }
        ZvTextField {
            Layout.fillWidth: true
            label: "IBAN"
            placeholder: "BE00 0000 0000 0000"
            labelTrailing: Component { ZvLabel { text: "Facultatif"; textStyle: ZvText.xs(ZvTheme.textMuted) } }
            suffix: Component { ZvBadge { text: "SEPA" } }
        }
        ZvTextArea { Layout.fillWidth: true; Layout.columnSpan: grid.columns; label: "Remarque"; text: "Livraison le matin, de préférence avant 10 h."; maxLength: 200 }
    }
}
