import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Suppliers
import Orvantis.Tags

// The side column of the supplier form: contact, category with the archived box, tags, Peppol
// and, when editing, the supplier code.
Column {
    id: root

    property SupplierFormPageState formState: null
    readonly property SupplierFormPageState f: formState

    spacing: 16

    ZvCard {
        objectName: "supplierFormContact"
        width: root.width
        title: qsTr("Contact")
        icon: ZvIcons.solid(0xF095)
        Column {
            width: parent.width
            spacing: 16
            PhoneField {
                objectName: "supplierFormPhone"
                width: parent.width
                label: qsTr("Téléphone")
                text: root.f ? root.f.phone : ""
                country: root.f ? root.f.phoneCountry : "be"
                onEdited: (text) => root.f.phone = text
                onCountryPicked: (code) => root.f.phoneCountry = code
            }
            ZvTextField {
                objectName: "supplierFormEmail"
                width: parent.width
                label: qsTr("Email")
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: root.f ? root.f.email : ""
                onChanged: (value) => root.f.email = value
            }
            ZvTextField {
                objectName: "supplierFormContactPerson"
                width: parent.width
                label: qsTr("Personne de contact")
                text: root.f ? root.f.contactPerson : ""
                onChanged: (value) => root.f.contactPerson = value
            }
        }
    }

    ZvCard {
        objectName: "supplierFormCategory"
        width: root.width
        title: qsTr("Catégorie")
        icon: ZvIcons.solid(0xF02B)
        Column {
            width: parent.width
            spacing: 12
            ZvSelect {
                objectName: "supplierFormCategorySelect"
                width: parent.width
                label: qsTr("Sélectionner une catégorie")
                placeholder: "— Non défini —"
                searchable: root.f && root.f.purchaseCategoryOptions.length > 8
                searchPlaceholder: "Rechercher..."
                emptyText: "Aucun résultat"
                items: root.f ? root.f.purchaseCategoryOptions.map(o => ({ value: o.value, label: o.label, searchText: o.label })) : []
                value: root.f && root.f.purchaseCategoryId !== undefined ? root.f.purchaseCategoryId : null
                onChanged: (value) => { if (value !== null) root.f.purchaseCategoryId = value }
            }
            ZvCheckbox {
                objectName: "supplierFormArchived"
                label: "Archivé"
                value: root.f ? root.f.archived : false
                onToggled: (next) => root.f.archived = next === true
            }
        }
    }

    ZvCard {
        objectName: "supplierFormTags"
        width: root.width
        title: qsTr("Tags")
        icon: ZvIcons.solid(0xF02C)
        TagPicker {
            width: parent.width
            selection: root.f ? root.f.tags : null
            label: qsTr("Tags du fournisseur")
            hint: qsTr("Retrouvez ce fournisseur par ses tags dans la liste et la recherche globale.")
        }
    }

    ZvCard {
        objectName: "supplierFormPeppol"
        width: root.width
        title: qsTr("Peppol")
        icon: ZvIcons.solid(0xF1D8)
        Column {
            width: parent.width
            spacing: 12
            ZvBanner {
                objectName: "supplierFormPeppolBanner"
                width: parent.width
                readonly property bool known: root.f && root.f.peppolIdentifier.length > 0
                variant: known ? ZvBannerVariant.Success : ZvBannerVariant.Warning
                title: known ? qsTr("Identifiant Peppol") : qsTr("Aucun identifiant Peppol")
                message: known ? root.f.peppolIdentifier : qsTr("L'identifiant est recherché automatiquement à partir du numéro de TVA après l'enregistrement.")
            }
            ZvSwitch {
                objectName: "supplierFormPeppolEnabled"
                width: parent.width
                label: "Réception Peppol activée"
                description: "Importer automatiquement les factures reçues de ce fournisseur."
                value: root.f ? root.f.peppolEnabled : false
                onChanged: (on) => root.f.peppolEnabled = on
            }
        }
    }

    ZvCard {
        objectName: "supplierFormCodeCard"
        visible: root.f && root.f.editing
        width: root.width
        title: qsTr("Code fournisseur")
        icon: ZvIcons.solid(0xF02A)
        ZvTextField {
            objectName: "supplierFormCode"
            width: parent.width
            placeholder: "Attribué automatiquement"
            text: root.f ? root.f.supplierCode : ""
            onChanged: (value) => root.f.supplierCode = value
        }
    }
}
