import QtQuick
import Orvantis.Ui
import Orvantis.Bank
import Orvantis.Settings

// The bank card form in its modal: name, the number of a new card (or the last four digits, read-only, of an edited
// one), holder, the linked account and the account type; then "Annuler" and "Enregistrer". The state validates and
// sends; the modal closes with true when done.
Column {
    id: root

    property BankCardFormState form: null
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "bankCardForm"
    width: parent ? parent.width : 460
    spacing: 16

    Connections {
        target: root.form
        function onDone() { if (root.request) root.request.close(true); }
    }

    ZvTextField {
        objectName: "bankCardName"
        width: parent.width
        label: qsTr("Nom de la carte")
        placeholder: qsTr("Ex: Carte Visa principale")
        text: root.form ? root.form.name : ""
        onChanged: (value) => root.form.name = value
    }
    ZvTextField {
        objectName: "bankCardLastFour"
        visible: root.form !== null && root.form.editMode
        width: parent.width
        label: qsTr("4 derniers chiffres")
        placeholder: qsTr("XXXX")
        helperText: SettingsFields.webOnlyHint
        enabled: false
        text: root.form ? root.form.lastFour : ""
    }
    Column {
        visible: root.form !== null && !root.form.editMode
        width: parent.width
        spacing: 6
        ZvTextField {
            objectName: "bankCardNumber"
            width: parent.width
            label: qsTr("Numéro de carte")
            placeholder: qsTr("XXXX XXXX XXXX XXXX")
            inputMethodHints: Qt.ImhDigitsOnly
            helperText: qsTr("Seuls les 4 derniers chiffres seront sauvegardés. Le type de carte sera détecté automatiquement.")
            errorText: root.form ? root.form.numberError : ""
            text: root.form ? root.form.cardNumber : ""
            onChanged: (value) => { root.form.cardNumber = value; if (text !== root.form.cardNumber) text = root.form.cardNumber; }
        }
        ZvBadge {
            objectName: "bankCardDetected"
            visible: root.form !== null && root.form.detectedType.length > 0
            text: root.form ? root.form.detectedType : ""
            icon: ZvIcons.solid(0xF09D)
            size: ZvBadgeSize.Sm
            variant: ZvBadgeVariant.Purple
        }
    }
    ZvTextField {
        objectName: "bankCardHolder"
        width: parent.width
        label: qsTr("Titulaire de la carte")
        labelTrailing: Component { ZvLabel { text: qsTr("(optionnel)"); textStyle: ZvText.xs(ZvTheme.textMuted) } }
        placeholder: qsTr("Nom du titulaire")
        text: root.form ? root.form.holder : ""
        onChanged: (value) => root.form.holder = value
    }
    ZvSelect {
        objectName: "bankCardAccount"
        width: parent.width
        label: qsTr("Compte bancaire lié (Optionnel)")
        placeholder: qsTr("Aucun")
        searchable: true
        clearable: true
        searchPlaceholder: qsTr("Rechercher...")
        emptyText: qsTr("Aucun résultat")
        value: root.form ? root.form.accountId : null
        items: {
            const out = [];
            const choices = root.form ? root.form.accountChoices : [];
            for (let i = 0; i < choices.length; ++i) {
                const c = choices[i];
                out.push({ value: c.value, label: c.label, subtitle: c.subtitle, searchText: c.searchText, leading: badgeComponent(c) });
            }
            return out;
        }
        onChanged: (value) => root.form.accountId = value === undefined ? null : value
    }
    AccountTagPicker { width: parent.width; accent: "#FF8B5CF6" }

    ZvDivider { width: parent.width }
    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            objectName: "bankCardCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: root.form !== null && !root.form.saving
            onClicked: if (root.request) root.request.dismiss()
        }
        ZvButton {
            objectName: "bankCardSave"
            label: qsTr("Enregistrer")
            variant: ZvButtonVariant.Gradient
            gradient: ZvGradients.linear(["#FF8B5CF6", "#FF7C3AED"])
            icon: ZvIcons.solid(0xF00C)
            loading: root.form !== null && root.form.saving
            onClicked: if (root.form && !root.form.saving) root.form.save()
        }
    }

    // One small badge component per account, kept: a select's row takes a component.
    property var badgeComponents: ({})
    function badgeComponent(choice) {
        const key = String(choice.value);
        if (!badgeComponents[key])
            badgeComponents[key] = badgeHolder.createObject(root, { color: choice.badgeColor, logo: choice.badgeLogo === undefined ? null : choice.badgeLogo, name: choice.badgeName }).badge;
        return badgeComponents[key];
    }
    Component {
        id: badgeHolder
        QtObject {
            id: holder
            property var color
            property var logo
            property string name
            readonly property Component badge: Component {
                BankBadge { size: 28; bgColor: holder.color; logo: holder.logo; name: holder.name }
            }
        }
    }
}
