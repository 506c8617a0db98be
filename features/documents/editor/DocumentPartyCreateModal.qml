import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents
import Orvantis.Customers

// The body of the editor's "Nouveau client" / "Nouveau fournisseur" modal: the identity of the new
// party (a company with its VIES check, or a private person), its contact details and address, then
// the supplier's bank and defaults or the customer's language and VAT regime. Closes with the
// created party (a PartyOption), or with nothing when cancelled or when the party cannot be found.
Column {
    id: root

    property var form: null
    property bool supplier: false

    readonly property alias partyState: party
    readonly property bool company: supplier || !party.isIndividual
    readonly property bool locked: party.locked

    width: parent ? parent.width : 640
    spacing: 12

    DocumentPartyCreateState {
        id: party
        objectName: "partyCreateState"
        context: AppServices.pageContext
        supplier: root.supplier
        form: root.form
        onCreated: (option) => ZvOverlay.close(option)
        onClosedWithoutResult: ZvOverlay.close(undefined)
    }
    Component.onDestruction: party.dispose()

    function itemsOf(list, labelKey, subtitleKey) {
        const items = []
        for (let i = 0; i < (list ? list.length : 0); ++i) {
            const entry = list[i]
            const item = { value: entry.id, label: entry[labelKey], searchText: entry[labelKey] }
            if (subtitleKey && entry[subtitleKey])
                item.subtitle = entry[subtitleKey]
            items.push(item)
        }
        return items
    }

    function viesLine(status, name) {
        switch (status) {
        case "checking": return qsTr("Analyse VIES en cours...")
        case "valid": return qsTr("Numéro de TVA valide{detail}").replace("{detail}", name.length > 0 ? " · " + name : "")
        case "invalid": return qsTr("Numéro de TVA introuvable sur VIES")
        case "error": return qsTr("VIES indisponible pour le moment")
        default: return qsTr("Analyse VIES")
        }
    }

    function viesColor(status) {
        switch (status) {
        case "valid": return "#16A34A"
        case "invalid": return "#DC2626"
        case "error": return "#D97706"
        default: return ZvTheme.textMuted
        }
    }

    // Customers only: a company or a private person.
    ZvTabs {
        objectName: "partyKindTabs"
        visible: !root.supplier
        width: root.width
        pill: true
        fullWidth: true
        size: ZvTabsSize.Sm
        tabs: [{ label: "Entreprise", icon: "fa-solid fa-building" }, { label: "Particulier", icon: "fa-solid fa-user" }]
        selectedIndex: party.isIndividual ? 1 : 0
        onChanged: (index) => party.isIndividual = index === 1
    }
    Item { visible: !root.supplier; width: 1; height: 4 }

    // The identity block: the company form or the private person's names, cross-faded.
    Item {
        width: root.width
        height: root.company ? companyBlock.height : personBlock.height
        Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        clip: true

        Column {
            id: companyBlock
            width: parent.width
            spacing: 12
            opacity: root.company ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }

            ZvTextField {
                objectName: "partyVatField"
                width: parent.width
                label: qsTr("Numéro de TVA")
                placeholder: "BE 0123.456.789"
                capitalization: "characters"
                text: party.vatNumber
                onChanged: (value) => party.vatNumber = value
                helperText: root.locked ? qsTr("Coordonnées récupérées sur VIES et verrouillées.")
                                        : qsTr("La société et l'adresse se remplissent automatiquement (VIES).")
                labelTrailing: Component {
                    ZvLabel {
                        objectName: "partyViesStatus"
                        text: root.viesLine(party.viesStatus, party.viesName)
                        textStyle: ZvText.xs(root.viesColor(party.viesStatus), 600)
                        elide: Text.ElideRight
                    }
                }
                suffix: Component {
                    Item {
                        implicitWidth: party.viesStatus === "checking" ? 22 : checkButton.implicitWidth
                        implicitHeight: 28
                        ZvSpinner {
                            anchors.centerIn: parent
                            visible: party.viesStatus === "checking"
                            size: 14
                            color: ZvTheme.accent
                        }
                        ZvButton {
                            id: checkButton
                            objectName: "partyViesCheck"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            visible: party.viesStatus !== "checking"
                            variant: ZvButtonVariant.Ghost
                            size: ZvButtonSize.Sm
                            label: qsTr("Vérifier")
                            onClicked: party.checkVies()
                        }
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 8
                ZvTextField {
                    objectName: "partyCompanyField"
                    width: parent.width - (editButton.visible ? editButton.width + 8 : 0)
                    label: root.supplier ? qsTr("Nom de l'entreprise") : qsTr("Société")
                    required: true
                    prefixIcon: "fa-solid fa-building"
                    suffixIcon: root.locked ? "fa-solid fa-lock" : null
                    errorText: root.company ? party.nameError : ""
                    readOnly: root.locked
                    opacity: root.locked ? 0.85 : 1
                    text: party.company
                    onChanged: (value) => party.company = value
                }
                ZvButton {
                    id: editButton
                    objectName: "partyUnlock"
                    visible: root.locked
                    y: 26
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    icon: "fa-solid fa-pen-to-square"
                    label: qsTr("Modifier")
                    onClicked: party.unlock()
                }
            }
        }

        ZvFormGrid {
            id: personBlock
            width: parent.width
            columnSpacing: 12
            rowSpacing: 12
            opacity: root.company ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }

            ZvTextField {
                id: firstNameField
                objectName: "partyFirstNameField"
                label: qsTr("Prénom")
                required: true
                prefixIcon: "fa-solid fa-user"
                errorText: root.company ? "" : party.nameError
                text: party.firstName
                onChanged: (value) => party.firstName = value
            }
            ZvTextField {
                objectName: "partyLastNameField"
                label: qsTr("Nom")
                required: true
                text: party.lastName
                onChanged: (value) => party.lastName = value
            }
        }
    }
    onCompanyChanged: if (!company) ZvLater.call(firstNameField, () => firstNameField.editor.forceActiveFocus())

    // Parties that already exist with this VAT number, e-mail or name: open one, take it, or create anyway.
    DuplicateNotice {
        objectName: "partyDuplicateNotice"
        width: root.width
        controller: party.dup
        kind: root.supplier ? "supplier" : "customer"
        offersUse: true
        onUseRequested: (match) => party.useExisting(match)
        confirmLabel: "Créer quand même"
    }

    ZvFormGrid {
        width: root.width
        columnSpacing: 12
        rowSpacing: 12
        ZvTextField {
            objectName: "partyEmailField"
            label: qsTr("E-mail")
            prefixIcon: "fa-solid fa-envelope"
            placeholder: "contact@exemple.be"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            autocorrect: false
            text: party.email
            onChanged: (value) => party.email = value
        }
        ZvTextField {
            objectName: "partyPhoneField"
            label: qsTr("Téléphone")
            prefixIcon: "fa-solid fa-phone"
            placeholder: "+32 470 12 34 56"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: party.phone
            onChanged: (value) => party.phone = value
        }
    }

    ZvTextField {
        objectName: "partyAddressField"
        width: root.width
        label: qsTr("Adresse")
        prefixIcon: "fa-solid fa-location-dot"
        readOnly: root.locked
        opacity: root.locked ? 0.85 : 1
        text: party.address
        onChanged: (value) => party.address = value
    }
    ZvFormGrid {
        width: root.width
        columnSpacing: 12
        rowSpacing: 12
        ZvTextField {
            objectName: "partyPostalCodeField"
            label: qsTr("Code postal")
            readOnly: root.locked
            opacity: root.locked ? 0.85 : 1
            text: party.postalCode
            onChanged: (value) => party.postalCode = value
        }
        ZvTextField {
            objectName: "partyCityField"
            label: qsTr("Ville")
            readOnly: root.locked
            opacity: root.locked ? 0.85 : 1
            text: party.city
            onChanged: (value) => party.city = value
        }
    }
    ZvSelect {
        objectName: "partyCountrySelect"
        width: root.width
        label: qsTr("Pays")
        searchable: true
        enabled: !root.locked
        opacity: root.locked ? 0.85 : 1
        items: root.itemsOf(root.form ? root.form.countries : [], "name", "")
        value: party.countryId === undefined ? null : party.countryId
        onChanged: (value) => party.countryId = value
    }

    // The supplier's bank details and defaults.
    ZvFormGrid {
        visible: root.supplier
        width: root.width
        columnSpacing: 12
        rowSpacing: 12
        ZvTextField {
            objectName: "partyIbanField"
            label: qsTr("IBAN")
            placeholder: "BE00 0000 0000 0000"
            capitalization: "characters"
            text: party.iban
            onChanged: (value) => party.iban = value
        }
        ZvTextField {
            objectName: "partyBicField"
            label: qsTr("BIC")
            placeholder: "GEBABEBB"
            capitalization: "characters"
            text: party.bic
            onChanged: (value) => party.bic = value
        }
    }
    ZvFormGrid {
        visible: root.supplier
        width: root.width
        columnSpacing: 12
        rowSpacing: 12
        ZvTextField {
            objectName: "partyWebsiteField"
            label: qsTr("Site web")
            placeholder: "https://"
            prefixIcon: "fa-solid fa-globe"
            autocorrect: false
            text: party.website
            onChanged: (value) => party.website = value
        }
        ZvSelect {
            objectName: "partyPurchaseCategorySelect"
            label: qsTr("Catégorie d'achat par défaut")
            placeholder: "Choisir une catégorie"
            searchable: true
            searchPlaceholder: "Rechercher..."
            clearable: true
            menuMaxHeight: 320
            items: root.itemsOf(root.form ? root.form.purchaseCategories : [], "name", "code")
            value: party.defaultPurchaseCategoryId === undefined ? null : party.defaultPurchaseCategoryId
            onChanged: (value) => party.defaultPurchaseCategoryId = value
        }
    }
    ZvFormGrid {
        visible: root.supplier
        width: root.width
        columnSpacing: 12
        rowSpacing: 12
        ZvSelect {
            objectName: "partyPaymentTypeSelect"
            label: qsTr("Mode de paiement habituel")
            placeholder: "Choisir"
            clearable: true
            items: root.itemsOf(root.form ? root.form.paymentTypes : [], "name", "")
            value: party.defaultPaymentTypeId === undefined ? null : party.defaultPaymentTypeId
            onChanged: (value) => party.defaultPaymentTypeId = value
        }
    }

    // The customer's document language and VAT regime.
    ZvFormGrid {
        visible: !root.supplier
        width: root.width
        columnSpacing: 12
        rowSpacing: 12
        ZvSelect {
            objectName: "partyLanguageSelect"
            label: qsTr("Langue")
            placeholder: "Langue des documents"
            items: root.itemsOf(root.form ? root.form.languages : [], "name", "")
            value: party.languageId === undefined ? null : party.languageId
            onChanged: (value) => { if (value !== null) party.languageId = value }
        }
        ZvSelect {
            objectName: "partyVatReasonSelect"
            label: qsTr("Régime TVA")
            placeholder: "TVA applicable"
            items: root.itemsOf(root.form ? root.form.vatReasons : [], "label", "description")
            value: party.vatReasonId === undefined ? null : party.vatReasonId
            onChanged: (value) => { if (value !== null) party.vatReasonId = value }
        }
    }

    Item { width: 1; height: 8 }

    // The footer: the note beside the buttons, or above them on a narrow screen.
    Flow {
        width: root.width
        spacing: 10
        readonly property bool stacked: root.width < 520
        ZvLabel {
            width: parent.stacked ? root.width : root.width - footerButtons.width - 10
            height: parent.stacked ? implicitHeight : footerButtons.height
            verticalAlignment: Text.AlignVCenter
            text: root.supplier ? qsTr("Enregistré dans vos fournisseurs.") : qsTr("Enregistré dans vos clients.")
            textStyle: ZvText.xs(ZvTheme.textMuted)
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.stacked ? root.width : footerButtons.width
            height: footerButtons.height
            Row {
                id: footerButtons
                anchors.right: parent.right
                spacing: 10
                ZvButton {
                    objectName: "partyCancel"
                    variant: ZvButtonVariant.Secondary
                    label: qsTr("Annuler")
                    enabled: !party.saving
                    onClicked: ZvOverlay.close(undefined)
                }
                ZvButton {
                    objectName: "partyCreate"
                    icon: "fa-solid fa-check"
                    label: root.supplier ? qsTr("Créer le fournisseur") : qsTr("Créer le client")
                    // Not while a party it would duplicate is known or still looked for.
                    enabled: !party.dup || (!party.dup.blocks && !party.dup.checking)
                    sending: party.saving
                    onClicked: party.save()
                }
            }
        }
    }
}
