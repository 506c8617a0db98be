import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// The main column of the customer form: general information, e-mail addresses, phones, the
// company with its VAT number and Peppol identifier, and the address.
Column {
    id: root

    property CustomerFormPageState formState: null
    readonly property CustomerFormPageState f: formState

    spacing: 16

    ZvCard {
        objectName: "customerFormGeneral"
        width: root.width
        title: qsTr("Informations générales")
        icon: ZvIcons.solid(0xF2BB)
        Column {
            width: parent.width
            spacing: 16
            AvatarBlock {
                width: parent.width
                initials: root.f ? root.f.initial : "C"
                imageUrl: root.f ? root.f.pictureUrl : ""
            }
            ZvDemoTarget {
                targetId: "customers.form.type"
                width: parent.width
                height: typeGrid.implicitHeight
                ZvFormGrid {
                    id: typeGrid
                    width: parent.width
                    minColumnsWidth: 360
                    ZvSelectCard {
                        objectName: "customerFormCompanyType"
                        title: qsTr("Entreprise")
                        description: qsTr("Société avec numéro de TVA")
                        icon: ZvIcons.solid(0xF1AD)
                        selected: root.f && !root.f.individual
                        onClicked: root.f.individual = false
                    }
                    ZvSelectCard {
                        objectName: "customerFormPersonType"
                        title: qsTr("Particulier")
                        description: qsTr("Client privé sans TVA")
                        icon: ZvIcons.solid(0xF007)
                        selected: root.f && root.f.individual
                        onClicked: root.f.individual = true
                    }
                }
            }
            ZvFormGrid {
                width: parent.width
                minColumnsWidth: 360
                ZvTextField {
                    objectName: "customerFormFirstName"
                    label: qsTr("Prénom")
                    text: root.f ? root.f.firstName : ""
                    onChanged: (value) => root.f.firstName = value
                }
                ZvTextField {
                    objectName: "customerFormLastName"
                    label: qsTr("Nom")
                    text: root.f ? root.f.lastName : ""
                    onChanged: (value) => root.f.lastName = value
                }
            }
            DuplicateNotice {
                visible: shown && root.f && root.f.individual
                width: parent.width
                controller: root.f ? root.f.dup : null
                confirmLabel: "Créer quand même"
            }
        }
    }

    CustomerFormContacts {
        width: root.width
        formState: root.f
        title: qsTr("Adresses e-mail")
        subtitle: qsTr("Choisissez l'adresse par défaut et cochez celles qui reçoivent les factures et relances.")
        icon: ZvIcons.regular(0xF0E0)
        addLabel: "Ajouter un email"
        placeholder: "contact@exemple.be"
    }

    CustomerFormContacts {
        width: root.width
        formState: root.f
        phones: true
        title: qsTr("Téléphones")
        subtitle: qsTr("Numéro par défaut + cochez ceux qui reçoivent les SMS de relance. (stockés au format +32...)")
        icon: ZvIcons.solid(0xF095)
        addLabel: "Ajouter un téléphone"
    }

    ZvDemoTarget {
        targetId: "customers.form.company"
        visible: root.f && !root.f.individual
        width: root.width
        height: visible ? companyCard.implicitHeight : 0
        ZvCard {
            id: companyCard
            objectName: "customerFormCompany"
            width: parent.width
            title: qsTr("Société")
            icon: ZvIcons.solid(0xF1AD)
            Column {
                width: parent.width
                spacing: 16
                ZvFormGrid {
                    width: parent.width
                    minColumnsWidth: 360
                    ZvDemoTarget {
                        targetId: "customers.form.vat"
                        height: vatField.implicitHeight
                        ZvTextField {
                            id: vatField
                            objectName: "customerFormVat"
                            width: parent.width
                            label: qsTr("Numéro de TVA")
                            placeholder: "BE0123456789"
                            capitalization: "characters"
                            text: root.f ? root.f.vatNumber : ""
                            onChanged: (value) => root.f.vatNumber = value
                            helperText: !root.f ? "" : root.f.viesState === "valid" ? qsTr("Numéro de TVA valide (VIES)")
                                : root.f.viesState === "invalid" ? qsTr("Numéro introuvable sur VIES") : ""
                            suffix: Component {
                                ZvButton {
                                    objectName: "customerFormViesCheck"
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
                        objectName: "customerFormCompanyName"
                        label: qsTr("Nom de la société")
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
                }
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                Item {
                    width: parent.width
                    height: peppolTitle.height
                    ZvLabel {
                        id: peppolTitle
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Identifiant Peppol")
                        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                    }
                    ZvButton {
                        objectName: "customerFormPeppolSearch"
                        visible: root.f && root.f.editing && root.f.customerLoaded
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        variant: ZvButtonVariant.Ghost
                        size: ZvButtonSize.Sm
                        label: "Rechercher"
                        loading: root.f && root.f.peppolSearching
                        onClicked: root.f.verifyPeppol()
                    }
                }
                Row {
                    spacing: 8
                    readonly property bool known: root.f && root.f.peppolIdentifier.length > 0
                    ZvIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 12
                        color: parent.known ? "#FF16A34A" : ZvTheme.textMuted
                        icon: parent.known ? ZvIcons.solid(0xF00C) : ZvIcons.solid(0xF021)
                    }
                    ZvLabel {
                        objectName: "customerFormPeppolStatus"
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.known ? root.f.peppolIdentifier
                            : root.f && root.f.customerLoaded ? qsTr("Aucun identifiant trouvé. Lancez une recherche.")
                                                               : qsTr("Recherche automatique après l'enregistrement...")
                        textFormat: Text.PlainText
                        textStyle: ZvText.xs(parent.known ? "#FF16A34A" : ZvTheme.textMuted, parent.known ? 600 : -1)
                    }
                }
            }
        }
    }

    ZvDemoTarget {
        targetId: "customers.form.address"
        width: root.width
        height: addressCard.implicitHeight
        ZvCard {
            id: addressCard
            objectName: "customerFormAddress"
            width: parent.width
            title: qsTr("Adresse")
            icon: ZvIcons.solid(0xF3C5)
            Column {
                width: parent.width
                spacing: 16
                ZvTextField {
                    objectName: "customerFormStreet"
                    width: parent.width
                    label: qsTr("Adresse complète")
                    placeholder: "Rue et numéro"
                    text: root.f ? root.f.street : ""
                    onChanged: (value) => root.f.street = value
                }
                ZvFormGrid {
                    width: parent.width
                    columns: 3
                    minColumnsWidth: 480
                    ZvTextField {
                        objectName: "customerFormPostalCode"
                        label: qsTr("Code postal")
                        placeholder: "Code postal"
                        text: root.f ? root.f.postalCode : ""
                        onChanged: (value) => root.f.postalCode = value
                    }
                    ZvTextField {
                        objectName: "customerFormCity"
                        label: qsTr("Ville")
                        placeholder: "Ville"
                        text: root.f ? root.f.city : ""
                        onChanged: (value) => root.f.city = value
                    }
                    CountrySelect {
                        objectName: "customerFormCountry"
                        label: qsTr("Pays")
                        countries: root.f ? root.f.countries : []
                        selectedId: root.f ? root.f.countryId : null
                        onCountryPicked: (id) => root.f.countryId = id
                    }
                }
            }
        }
    }
}
