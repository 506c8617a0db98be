import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// "Informations générales": the party (with the shortcut that creates one), number, dates and
// payment term, subject, currency, the purchase category of purchases and the structured
// communication; in advanced mode the language, bank account, template and VAT regime; then the
// sales documents' switches that send the document after saving. Every change goes through the
// controller.
ZvCard {
    id: root

    property var controller: null
    property var page: null

    readonly property var form: controller
    readonly property bool purchase: form ? form.isPurchase : false
    readonly property var party: form ? form.party : undefined
    readonly property bool hasParty: party !== undefined && party !== null
    readonly property string peppolId: hasParty && party.peppolIdentifier ? party.peppolIdentifier : ""
    // The form's own checks once a save was tried, and the backend's field errors of the last save.
    readonly property bool issuesShown: form !== null && (form.showIssues || Object.keys(form.fieldErrors).length > 0)
    readonly property string partyError: issuesShown ? form.issueFor("party") : ""
    readonly property bool hasCommunication: form ? form.communication.length > 0 : false
    readonly property string createLabel: purchase ? qsTr("Créer un fournisseur") : qsTr("Créer un client")

    function createParty() {
        if (page)
            page.createParty();
    }
    function partyItems() {
        const items = [{ value: -1, label: createLabel, subtitle: qsTr("Nouveau contact, ajouté au document"),
                         icon: ZvIcons.solid(0x2B), searchText: qsTr("nouveau créer ajouter") }];
        const list = form ? form.parties : [];
        for (let i = 0; i < list.length; ++i) {
            const p = list[i];
            items.push({ value: p.id, label: p.label, subtitle: p.subtitle,
                         searchText: [p.label, p.vatNumber || "", p.email || "", p.city || ""].join(" ") });
        }
        return items;
    }
    function bankItems() {
        const list = form ? form.bankAccounts : [];
        return list.map(a => {
            let label = (a.label || a.bankName || qsTr("Compte")).trim();
            if (label.length === 0)
                label = a.iban;
            return { value: a.id, label: label, subtitle: a.iban, searchText: a.iban };
        });
    }

    objectName: "documentFormGeneralCard"
    title: qsTr("Informations générales")
    icon: "fa-solid fa-circle-info"
    trailing: peppolId.length > 0 ? peppolBadge : null

    Component {
        id: peppolBadge
        ZvBadge {
            objectName: "documentFormPeppolBadge"
            text: qsTr("Peppol")
            variant: ZvBadgeVariant.Indigo
            size: ZvBadgeSize.Sm
            ZvTooltip { text: qsTr("Identifiant Peppol : {peppolIdentifier}").replace("{peppolIdentifier}", root.peppolId) }
        }
    }

    Column {
        width: parent.width
        spacing: 16

        ZvFormGrid {
            id: grid
            width: parent.width

            Item {
                implicitHeight: partySelect.implicitHeight
                ZvDemoTarget {
                    targetId: "documents.form.party"
                    anchors.left: parent.left
                    anchors.right: createButton.left
                    anchors.rightMargin: 8
                    height: partySelect.implicitHeight
                    ZvSelect {
                        id: partySelect
                        objectName: "documentFormParty"
                        width: parent.width
                        label: root.form ? root.form.type.partyHeader : ""
                        required: true
                        placeholder: root.purchase ? "Rechercher un fournisseur..." : "Rechercher un client..."
                        searchable: true
                        searchPlaceholder: "Nom, TVA, e-mail, ville..."
                        clearable: true
                        menuMinWidth: 380
                        menuMaxHeight: 360
                        items: root.partyItems()
                        value: root.form ? root.form.partyId : null
                        errorText: root.partyError
                        // Parties past the first 500 loaded are looked up on the backend.
                        onSearchEdited: t => { if (root.form && t.trim().length >= 2) root.form.searchParties(t.trim()); }
                        onChanged: v => {
                            if (v === -1)
                                root.createParty();
                            else
                                root.form.setParty(v);
                        }
                    }
                }
                ZvIconButton {
                    id: createButton
                    objectName: "documentFormCreateParty"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: root.partyError.length > 0 ? 22 : 0
                    size: 42
                    bordered: true
                    icon: "fa-solid fa-user-plus"
                    tooltip: root.createLabel
                    onClicked: root.createParty()
                }
            }

            ZvTextField {
                objectName: "documentFormNumber"
                label: qsTr("Numéro")
                prefixIcon: ZvIcons.solid(0xF292)
                readOnly: root.form ? root.form.documentId !== undefined && root.form.documentId !== null : false
                helperText: readOnly ? "" : qsTr("Numéro suivant proposé automatiquement")
                text: root.form ? root.form.number : ""
                onChanged: t => root.form.number = t
            }

            DateField {
                objectName: "documentFormDate"
                label: qsTr("Date d'émission")
                required: true
                value: root.form ? root.form.date : null
                onChanged: day => root.form.setDate(day)
                onCleared: root.form.setDate(root.form.date)
            }

            Item {
                implicitHeight: Math.max(dueField.implicitHeight, termSelect.implicitHeight)
                DateField {
                    id: dueField
                    objectName: "documentFormDueDate"
                    width: (parent.width - 12) * 3 / 5
                    label: qsTr("Date d'échéance")
                    clearable: true
                    value: root.form ? root.form.dueDate : null
                    onChanged: day => root.form.setDueDate(day)
                    onCleared: root.form.setDueDate(null)
                }
                ZvSelect {
                    id: termSelect
                    objectName: "documentFormPaymentTerm"
                    x: dueField.width + 12
                    width: parent.width - x
                    label: qsTr("Conditions")
                    placeholder: "Libre"
                    items: [{ value: 0, label: qsTr("À réception") }].concat([7, 14, 15, 30, 45, 60, 90].map(d => ({ value: d, label: ZvTr.fill(qsTr("{days} jours"), { days: d }) })))
                    value: root.form ? root.form.paymentTermDays : null
                    helperText: root.issuesShown ? root.form.issueFor("due_date") : ""
                    onChanged: v => root.form.setPaymentTerm(v)
                }
            }

            ZvTextField {
                objectName: "documentFormObject"
                label: qsTr("Objet / Référence")
                placeholder: qsTr("Prestation de service")
                text: root.form ? root.form.object : ""
                onChanged: t => root.form.object = t
            }

            ZvSelect {
                objectName: "documentFormCurrency"
                label: qsTr("Devise")
                items: [{ value: "EUR", label: qsTr("EUR (€)") }, { value: "USD", label: qsTr("USD ($)") },
                        { value: "GBP", label: qsTr("GBP (£)") }, { value: "CHF", label: qsTr("CHF") }]
                value: root.form ? root.form.currency : "EUR"
                onChanged: v => root.form.currency = v === null ? "EUR" : v
            }

        }

        // The cells shown only for purchases and for a structured communication.
        ZvFormGrid {
            width: parent.width
            visible: root.purchase || root.hasCommunication
            Column {
                visible: root.purchase
                height: visible ? implicitHeight : 0
                spacing: 6
                DocumentFormNoticeLabel { text: qsTr("Catégorie d'achat") }
                ZvSelect {
                    objectName: "documentFormPurchaseCategory"
                    width: parent.width
                    placeholder: "Choisir une catégorie"
                    searchable: true
                    clearable: true
                    items: root.form ? root.form.purchaseCategories.map(c => ({ value: c.id, label: c.name, subtitle: c.code || "" })) : []
                    value: root.form ? root.form.purchaseCategoryId : null
                    onChanged: v => root.form.purchaseCategoryId = v
                }
            }

            ZvTextField {
                objectName: "documentFormCommunication"
                visible: root.hasCommunication
                height: visible ? implicitHeight : 0
                label: qsTr("Communication structurée")
                readOnly: true
                text: root.form ? root.form.communication : ""
            }
        }

        // The advanced section: language, bank account, template and VAT regime, made the first time it is shown.
        Item {
            id: advanced
            objectName: "documentFormAdvanced"
            width: parent.width
            clip: true
            readonly property bool shown: root.form ? root.form.advancedMode : false
            property bool made: shown
            onShownChanged: if (shown) made = true
            height: shown ? advancedContent.implicitHeight : 0
            visible: height > 0
            Behavior on height { NumberAnimation { duration: 420; easing.type: Easing.Bezier; easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1, 1] } }

            Loader {
                id: advancedContent
                width: parent.width
                active: advanced.made
                sourceComponent: Column {
                    spacing: 16
                    ZvFormGrid {
                        width: parent.width
                        Column {
                            spacing: 6
                            DocumentFormNoticeLabel { text: qsTr("Langue du document") }
                            ZvSelect {
                                objectName: "documentFormLanguage"
                                width: parent.width
                                placeholder: "Langue du destinataire"
                                clearable: true
                                items: root.form ? root.form.languages.map(l => ({ value: l.id, label: l.name })) : []
                                value: root.form ? root.form.languageId : null
                                onChanged: v => root.form.languageId = v
                            }
                        }
                        Column {
                            spacing: 6
                            DocumentFormNoticeLabel { text: qsTr("Compte bancaire") }
                            ZvSelect {
                                objectName: "documentFormBankAccount"
                                width: parent.width
                                readonly property var accounts: root.bankItems()
                                readonly property bool failed: !!root.form && root.form.bankAccountsFailed
                                enabled: accounts.length > 0
                                placeholder: failed ? "Impossible de charger les comptes bancaires."
                                                    : accounts.length === 0 ? "Aucun compte configuré" : "Compte affiché sur le document"
                                clearable: true
                                items: accounts
                                value: root.form ? root.form.bankAccountId : null
                                onChanged: v => root.form.bankAccountId = v
                            }
                            ZvButton {
                                objectName: "documentFormBankAccountRetry"
                                visible: !!root.form && root.form.bankAccountsFailed
                                label: qsTr("Réessayer")
                                variant: ZvButtonVariant.Secondary
                                size: ZvButtonSize.Sm
                                icon: ZvIcons.solid(0xF021)
                                enabled: !!root.form && root.form.actions.indexOf("bankAccounts") < 0
                                onClicked: root.form.retryBankAccounts()
                            }
                        }
                        ZvFormSpan {
                            DocumentFormGeneralTemplates { controller: root.form }
                        }
                    }
                    DocumentFormVatBlock { width: parent.width; controller: root.form }
                }
            }
        }

        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

        Flow {
            objectName: "documentFormSendSwitches"
            width: parent.width
            spacing: 24
            visible: !root.purchase
            ZvSwitch {
                objectName: "documentFormSendEmail"
                width: parent.width >= 560 ? (parent.width - 24) / 2 : parent.width
                value: root.form ? root.form.sendEmail : false
                label: qsTr("Envoyer par e-mail après enregistrement")
                description: root.hasParty && root.party.email ? qsTr("À {email}").replace("{email}", root.party.email)
                                                             : qsTr("Le destinataire sera demandé à l'envoi")
                onChanged: on => root.form.sendEmail = on
            }
            ZvSwitch {
                objectName: "documentFormSendPeppol"
                width: parent.width >= 560 ? (parent.width - 24) / 2 : parent.width
                visible: root.form ? root.form.partyHasPeppol : false
                value: root.form ? root.form.sendPeppol : false
                label: qsTr("Envoyer via Peppol après enregistrement")
                description: root.peppolId
                onChanged: on => root.form.sendPeppol = on
            }
        }
    }
}
