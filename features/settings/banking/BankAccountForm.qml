import QtQuick
import Orvantis.Ui
import Orvantis.Bank
import Orvantis.Settings

// The bank account form in its modal: the detected bank, the sync lock note, bank name, IBAN (checked as typed, its
// bank looked up), BIC, the optional card number of a new account, the account type and the default switch; then
// "Supprimer", "Annuler" and the save button. The state validates and sends; the modal closes with true when done.
Column {
    id: root

    property BankAccountFormState form: null
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property var bank: form ? form.detectedBank : ({})
    readonly property bool hasBank: bank !== undefined && bank !== null && Object.keys(bank).length > 0

    objectName: "bankAccountForm"
    width: parent ? parent.width : 460
    spacing: 16

    Connections {
        target: root.form
        function onDone() { if (root.request) root.request.close(true); }
    }

    Rectangle {
        objectName: "bankAccountDetected"
        visible: root.hasBank
        width: parent.width
        height: 72
        radius: 14
        color: ZvTheme.isDark ? Qt.rgba(0.06, 0.73, 0.51, 0.12) : "#FFF0FDF4"
        border.width: 1
        border.color: ZvTheme.isDark ? Qt.rgba(0.06, 0.73, 0.51, 0.3) : "#FFBBF7D0"
        BankBadge {
            id: detectedBadge
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            size: 48
            bgColor: root.hasBank && root.bank.bg_color ? root.bank.bg_color : null
            logo: root.hasBank ? (root.bank.icon_svg || root.bank.icon || root.bank.image || null) : null
            name: root.hasBank && root.bank.name ? String(root.bank.name) : ""
        }
        Column {
            anchors.left: detectedBadge.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Row {
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF00C); size: 11; color: "#FF059669" }
                ZvLabel { text: qsTr("Banque détectée"); textStyle: ZvText.xs("#FF059669", 600) }
            }
            ZvLabel {
                width: parent.width
                elide: Text.ElideRight
                text: root.hasBank && root.bank.name ? String(root.bank.name) : ""
                textStyle: ZvText.base(ZvTheme.textPrimary, 700)
            }
        }
    }

    ZvBanner {
        objectName: "bankAccountLocked"
        visible: root.form !== null && root.form.locked
        width: parent.width
        variant: ZvBannerVariant.Info
        icon: ZvIcons.solid(0xF0C1)
        title: qsTr("Bank Sync connecté")
        message: qsTr("Ce compte est synchronisé avec votre banque : IBAN, BIC et nom de banque ne sont pas modifiables.")
    }

    ZvTextField {
        objectName: "bankAccountBankName"
        width: parent.width
        label: qsTr("Banque")
        placeholder: qsTr("Belfius, ING, BNP Paribas...")
        prefixIcon: ZvIcons.solid(0xF19C)
        enabled: root.form !== null && !root.form.locked
        text: root.form ? root.form.bankName : ""
        onChanged: (value) => root.form.bankName = value
    }
    ZvTextField {
        objectName: "bankAccountIbanField"
        width: parent.width
        label: qsTr("IBAN")
        required: true
        placeholder: qsTr("BE68 5390 0754 7034")
        prefixIcon: ZvIcons.solid(0x23)
        helperText: qsTr("Entrez votre IBAN, la banque sera détectée automatiquement.")
        errorText: root.form ? root.form.ibanError : ""
        capitalization: "characters"
        inputFilters: [{ filter: (t) => t.replace(/[^A-Za-z0-9 ]/g, "") }]
        suffix: root.form && root.form.lookingUp ? spinner : null
        enabled: root.form !== null && !root.form.locked
        text: root.form ? root.form.iban : ""
        onChanged: (value) => root.form.iban = value
        Component { id: spinner; ZvSpinner { size: 14 } }
    }
    ZvTextField {
        objectName: "bankAccountBic"
        width: parent.width
        label: qsTr("BIC/SWIFT")
        required: true
        placeholder: qsTr("GKCCBEBB")
        prefixIcon: ZvIcons.solid(0xF0AC)
        helperText: qsTr("Code BIC/SWIFT de votre banque.")
        errorText: root.form ? root.form.bicError : ""
        capitalization: "characters"
        enabled: root.form !== null && !root.form.locked
        text: root.form ? root.form.bic : ""
        onChanged: (value) => root.form.bic = value
    }
    Column {
        visible: root.form !== null && !root.form.editMode
        width: parent.width
        spacing: 6
        ZvTextField {
            objectName: "bankAccountCardNumber"
            width: parent.width
            label: qsTr("N° de carte bancaire (optionnel)")
            placeholder: qsTr("4000 1234 5678 9012")
            prefixIcon: ZvIcons.solid(0xF09D)
            helperText: qsTr("Seuls les 4 derniers chiffres seront sauvegardés.")
            inputMethodHints: Qt.ImhDigitsOnly
            text: root.form ? root.form.cardNumber : ""
            onChanged: (value) => { root.form.cardNumber = value; if (text !== root.form.cardNumber) text = root.form.cardNumber; }
        }
        Row {
            visible: root.form !== null && root.form.detectedCardType.length > 0
            spacing: 6
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF00C); size: 11; color: "#FF059669" }
            ZvLabel { objectName: "bankAccountCardType"; text: root.form ? root.form.detectedCardType : ""; textStyle: ZvText.xs("#FF059669", 600) }
        }
    }

    AccountTagPicker { width: parent.width; accent: "#FF6366F1" }

    Rectangle {
        width: parent.width
        height: defaultSwitch.implicitHeight + 24
        radius: 12
        color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.12) : "#FFFFFBEB"
        border.width: 1
        border.color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.3) : "#FFFDE68A"
        ZvSwitch {
            id: defaultSwitch
            objectName: "bankAccountDefault"
            x: 12
            y: 12
            width: parent.width - 24
            label: qsTr("Définir comme compte par défaut")
            description: qsTr("Ce compte sera utilisé par défaut sur vos documents.")
            value: root.form ? root.form.isDefault : false
            enabled: root.form !== null && !root.form.defaultLocked
            onChanged: (value) => root.form.isDefault = value
        }
    }

    ZvDivider { width: parent.width }
    Item {
        width: parent.width
        height: saveButton.implicitHeight
        ZvButton {
            objectName: "bankAccountRemove"
            visible: root.form !== null && root.form.editMode && root.form.canDelete
            label: qsTr("Supprimer")
            variant: ZvButtonVariant.Ghost
            color: "#FFDC2626"
            icon: ZvIcons.regular(0xF2ED)
            enabled: root.form !== null && !root.form.saving
            onClicked: root.form.remove()
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            ZvButton {
                objectName: "bankAccountCancel"
                label: qsTr("Annuler")
                variant: ZvButtonVariant.Ghost
                enabled: root.form !== null && !root.form.saving
                onClicked: if (root.request) root.request.dismiss()
            }
            ZvButton {
                id: saveButton
                objectName: "bankAccountSave"
                label: root.form && root.form.editMode ? qsTr("Mettre à jour") : qsTr("Ajouter")
                variant: ZvButtonVariant.Gradient
                gradient: ZvGradients.linear(["#FF6366F1", "#FF3B82F6"])
                loading: root.form !== null && root.form.saving
                onClicked: if (root.form && !root.form.saving) root.form.save()
            }
        }
    }
}
