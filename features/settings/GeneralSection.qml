import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Settings

// The shop's identity: names, legal form, country, the French mentions for a French shop, VAT
// number (locked while Peppol is active), share capital, VAT regime, sector, enterprise counter
// and descriptions. Text fields save 700 ms after the last keystroke, selects at once.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    objectName: "generalSection"
    icon: ZvIcons.regular(0xF1AD)
    title: qsTr("Informations générales")
    subtitle: qsTr("Informations principales de votre entreprise.")

    GeneralSectionState {
        id: section
        objectName: "generalSectionState"
        context: AppServices.pageContext
        controller: root.controller
    }

    ZvFormGrid {
        id: grid
        objectName: "generalGrid"
        width: parent.width

        SettingsTextField { controller: root.controller; key: "company"; label: qsTr("Nom commercial"); prefixIcon: ZvIcons.solid(0xF54E); required: true }
        SettingsTextField { controller: root.controller; key: "name"; label: qsTr("Nom de l'entreprise"); prefixIcon: ZvIcons.regular(0xF1AD) }
        SettingsSelect {
            controller: root.controller; key: "legal_form_id"; label: qsTr("Forme juridique")
            placeholder: qsTr("Sélectionner une forme juridique"); searchable: true; webOnly: true
            items: section.legalFormItems
        }
        CountrySelect {
            id: countrySelect
            objectName: "settingsSelect_country_id"
            label: qsTr("Pays")
            required: true
            countries: root.controller.countries
            selectedId: root.controller ? (root.controller.revision, root.controller.intValue("country_id")) : null
            onCountryPicked: (id) => root.controller.setField("country_id", id, true)
        }
    }

    Column {
        id: french
        objectName: "generalFrench"
        visible: section.french
        width: parent.width
        topPadding: 16
        spacing: 16
        ZvFormGrid {
            width: parent.width
            SettingsTextField { controller: root.controller; key: "siret"; label: qsTr("Numéro SIRET"); prefixIcon: ZvIcons.solid(0xF0CB) }
            SettingsTextField { controller: root.controller; key: "ape_code"; label: qsTr("Code APE"); placeholder: "6201Z"; prefixIcon: ZvIcons.regular(0xF02E); webOnly: true }
            SettingsTextField {
                controller: root.controller; key: "rcs_city"; label: qsTr("Ville du greffe (RCS)"); placeholder: "Paris"; webOnly: true; prefixIcon: ZvIcons.solid(0xF66F)
                help: qsTr("Imprimé sur les factures : « RCS Ville + SIREN ». Laissez vide pour n’imprimer que le SIREN.")
            }
            SettingsTextField {
                controller: root.controller; key: "late_penalty_rate"; label: qsTr("Pénalités de retard (% par an)"); placeholder: "10"; webOnly: true; prefixIcon: ZvIcons.solid(0x25)
                help: qsTr("Vide = « trois fois le taux d’intérêt légal » (minimum légal). L’indemnité forfaitaire de 40 € est toujours mentionnée.")
            }
            SettingsTextField {
                controller: root.controller; key: "discount_terms"; label: qsTr("Escompte pour paiement anticipé"); placeholder: qsTr("néant"); webOnly: true; prefixIcon: ZvIcons.solid(0xF02C)
                help: qsTr("Mention obligatoire sur les factures ; « néant » si aucun escompte.")
            }
            ZvSelect {
                objectName: "settingsSelect_operation_nature"
                label: qsTr("Nature des opérations (par défaut)")
                placeholder: qsTr("Choisir…")
                enabled: false
                helperText: SettingsFields.webOnlyHint
                items: [{ value: "goods", label: qsTr("Livraison de biens") }, { value: "services", label: qsTr("Prestation de services") }, { value: "mixed", label: qsTr("Biens et services") }]
                value: {
                    const stored = root.controller ? (root.controller.revision, root.controller.text("operation_nature")) : "";
                    return ["goods", "services", "mixed"].indexOf(stored) >= 0 ? stored : null;
                }
            }
        }
        SettingsSwitch {
            width: parent.width
            controller: root.controller
            key: "vat_on_receipts"
            label: qsTr("TVA sur les encaissements")
            help: qsTr("Prestations de services : la TVA est due et déductible au paiement (art. 269-2-c CGI). Les cases CA3/CA12 sont alors calculées sur les règlements de la période. Décoché = TVA sur les débits (biens, ou option).")
        }
    }

    Item { width: 1; height: 16 }
    ZvFormGrid {
        width: parent.width
        Column {
            spacing: 8
            SettingsTextField {
                width: parent.width
                controller: root.controller; key: "company_identification"; label: qsTr("Numéro TVA"); placeholder: "BE0123456789"
                prefixIcon: ZvIcons.regular(0xF15C)
                editable: !section.peppolActive
                help: section.peppolActive ? qsTr("Le numéro de TVA ne peut pas être modifié car Peppol est actif.") : ""
            }
            Rectangle {
                id: autofillPill
                objectName: "generalAutofill"
                visible: !section.peppolActive
                width: autofillRow.implicitWidth + 20
                height: 28
                radius: 14
                color: autofillHover.hovered ? Qt.rgba(0.39, 0.4, 0.95, 0.18) : Qt.rgba(0.39, 0.4, 0.95, 0.10)
                Row {
                    id: autofillRow
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    ZvSpinner { visible: section.busy; anchors.verticalCenter: parent.verticalCenter; size: 11; strokeWidth: 2 }
                    ZvIcon { visible: !section.busy; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF002); size: 11; color: "#FF4F46E5" }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Auto-remplir via TVA"); textStyle: ZvText.xs("#FF4F46E5", 600) }
                }
                ZvHover {
                    id: autofillHover
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onTapped: section.autofill()
                }
            }
        }
        SettingsTextField { controller: root.controller; key: "share_capital"; label: qsTr("Capital social"); placeholder: qsTr("Ex: 10 000 €"); prefixIcon: ZvIcons.solid(0xF153) }
    }

    Column {
        width: parent.width
        topPadding: 16
        spacing: 16
        SettingsSelect {
            visible: section.vatRegimeItems.length > 0
            width: parent.width
            controller: root.controller; key: "vat_regime_id"; label: qsTr("Régime TVA"); placeholder: qsTr("Sélectionner un régime"); webOnly: true
            help: qsTr("Franchise = pas de TVA facturée (petits CA). Réel = TVA applicable (taux normaux).")
            items: section.vatRegimeItems
        }
        SettingsSelect {
            width: parent.width
            controller: root.controller; key: "shop_category_id"; label: qsTr("Secteur d'activité"); placeholder: qsTr("Sélectionner une catégorie"); searchable: true
            items: section.categoryItems
        }
        SettingsSelect {
            visible: section.counterItems.length > 0
            width: parent.width
            controller: root.controller; key: "enterprise_counter_id"; label: qsTr("Guichet d'entreprise"); placeholder: qsTr("Sélectionner un guichet")
            help: qsTr("Le guichet d'entreprise qui gère votre dossier.")
            items: section.counterItems
        }
        SettingsTextField {
            width: parent.width
            controller: root.controller; key: "short_description"; label: qsTr("Déscirption Courte"); placeholder: qsTr("Décrivez brièvement votre activité...")
            help: qsTr("Cette description apparaîtra sur votre profil public."); maxLength: 255; webOnly: true
        }
        SettingsTextField {
            width: parent.width
            controller: root.controller; key: "description"; label: qsTr("Description de l'activité"); placeholder: qsTr("Description détaillée de votre activité...")
            maxLines: 6; maxLength: 5000; webOnly: true
        }
    }
}
