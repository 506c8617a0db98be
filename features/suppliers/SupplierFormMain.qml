import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Suppliers

// The main column of the supplier form: the company with its VAT number, name, bank details and
// website; the address; the defaults applied to the supplier's new purchase documents.
Column {
    id: root

    property SupplierFormPageState formState: null
    readonly property SupplierFormPageState f: formState

    spacing: 16

    ZvDemoTarget {
        targetId: "suppliers.form.company"
        width: root.width
        height: companyCard.implicitHeight
        ZvCard {
            id: companyCard
            objectName: "supplierFormCompany"
            width: parent.width
            title: qsTr("Entreprise")
            icon: ZvIcons.solid(0xF1AD)
            Column {
                width: parent.width
                spacing: 16
                AvatarBlock {
                    width: parent.width
                    initials: root.f ? root.f.initial : "F"
                    imageUrl: root.f ? root.f.pictureUrl : ""
                }
                ZvFormGrid {
                    width: parent.width
                    minColumnsWidth: 360
                    ZvDemoTarget {
                        targetId: "suppliers.form.vat"
                        height: vatField.implicitHeight
                        ZvTextField {
                            id: vatField
                            objectName: "supplierFormVat"
                            width: parent.width
                            label: qsTr("Numéro de TVA")
                            capitalization: "characters"
                            text: root.f ? root.f.vatNumber : ""
                            onChanged: (value) => root.f.vatNumber = value
                            helperText: !root.f ? "" : root.f.viesState === "valid" ? qsTr("Numéro de TVA valide (VIES)")
                                : root.f.viesState === "invalid" ? qsTr("Numéro introuvable sur VIES") : qsTr("Analyse VIES")
                            suffix: Component {
                                ZvButton {
                                    objectName: "supplierFormViesCheck"
                                    variant: ZvButtonVariant.Ghost
                                    size: ZvButtonSize.Sm
                                    label: "Vérifier"
                                    loading: root.f && root.f.viesState === "checking"
                                    onClicked: root.f.checkVies()
                                }
                            }
                        }
                    }
                    ZvTextField {
                        objectName: "supplierFormCompanyName"
                        label: qsTr("Nom de l'entreprise")
                        required: true
                        text: root.f ? root.f.company : ""
                        onChanged: (value) => root.f.company = value
                    }
                    ZvFormSpan {
                        DuplicateNotice {
                            width: parent.width
                            controller: root.f ? root.f.dup : null
                            confirmLabel: "Créer quand même"
                        }
                    }
                    ZvDemoTarget {
                        targetId: "suppliers.form.bank"
                        height: ibanField.implicitHeight
                        ZvTextField {
                            id: ibanField
                            objectName: "supplierFormIban"
                            width: parent.width
                            label: qsTr("IBAN")
                            placeholder: "BE00 0000 0000 0000"
                            text: root.f ? root.f.iban : ""
                            onChanged: (value) => root.f.iban = value
                        }
                    }
                    ZvTextField {
                        objectName: "supplierFormBic"
                        label: qsTr("BIC")
                        text: root.f ? root.f.bic : ""
                        onChanged: (value) => root.f.bic = value
                    }
                }
                ZvTextField {
                    objectName: "supplierFormWebsite"
                    width: parent.width
                    label: qsTr("Site web")
                    placeholder: "https://www.exemple.be"
                    inputMethodHints: Qt.ImhUrlCharactersOnly
                    text: root.f ? root.f.website : ""
                    onChanged: (value) => root.f.website = value
                }
            }
        }
    }

    ZvCard {
        objectName: "supplierFormAddress"
        width: root.width
        title: qsTr("Adresse")
        icon: ZvIcons.solid(0xF3C5)
        Column {
            width: parent.width
            spacing: 16
            ZvTextField {
                objectName: "supplierFormStreet"
                width: parent.width
                placeholder: "Adresse complète"
                text: root.f ? root.f.address : ""
                onChanged: (value) => root.f.address = value
            }
            ZvFormGrid {
                width: parent.width
                columns: 3
                minColumnsWidth: 480
                ZvTextField {
                    objectName: "supplierFormPostalCode"
                    placeholder: "Code postal"
                    text: root.f ? root.f.postalCode : ""
                    onChanged: (value) => root.f.postalCode = value
                }
                ZvTextField {
                    objectName: "supplierFormCity"
                    placeholder: "Ville"
                    text: root.f ? root.f.city : ""
                    onChanged: (value) => root.f.city = value
                }
                CountrySelect {
                    objectName: "supplierFormCountry"
                    countries: root.f ? root.f.countries : []
                    selectedId: root.f ? root.f.countryId : null
                    onCountryPicked: (id) => root.f.countryId = id
                }
            }
        }
    }

    ZvCard {
        objectName: "supplierFormAutomation"
        width: root.width
        title: qsTr("Automatisation paiement & comptabilité")
        icon: ZvIcons.solid(0xF0D0)
        Column {
            width: parent.width
            spacing: 16
            ZvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Ces paramètres sont appliqués automatiquement aux nouveaux documents d'achat de ce fournisseur (import OCR, Peppol, paiement rapide).")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
            ZvFormGrid {
                width: parent.width
                minColumnsWidth: 360
                ZvSelect {
                    objectName: "supplierFormPaymentType"
                    label: qsTr("Mode de paiement par défaut")
                    placeholder: "— Non défini —"
                    items: root.f ? root.f.paymentTypeOptions : []
                    value: root.f && root.f.paymentTypeId !== undefined ? root.f.paymentTypeId : null
                    onChanged: (value) => { if (value !== null) root.f.paymentTypeId = value }
                }
                ZvSelect {
                    objectName: "supplierFormPurchaseCategory"
                    label: qsTr("Catégorie d'achat par défaut")
                    placeholder: "— Non défini —"
                    searchable: root.f && root.f.purchaseCategoryOptions.length > 8
                    searchPlaceholder: "Rechercher..."
                    emptyText: "Aucun résultat"
                    items: root.f ? root.f.purchaseCategoryOptions.map(o => ({ value: o.value, label: o.label, searchText: o.label })) : []
                    value: root.f && root.f.purchaseCategoryId !== undefined ? root.f.purchaseCategoryId : null
                    onChanged: (value) => { if (value !== null) root.f.purchaseCategoryId = value }
                }
                ZvFormSpan {
                    Column {
                        width: parent.width
                        spacing: 6
                        ZvLabel { text: qsTr("Compte bancaire"); textStyle: ZvText.sm(ZvTheme.textPrimary, 500) }
                        LockedNotice {
                            objectName: "supplierFormBankAccount"
                            width: parent.width
                            text: qsTr("Le compte bancaire par défaut se configure dans Paramètres › Comptes bancaires.")
                            onClicked: root.f.go("/settings/bank-accounts")
                        }
                    }
                }
            }
        }
    }
}
