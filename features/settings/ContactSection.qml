import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop's contact details: the main address, the phone numbers, e-mail and web site, the fax.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    objectName: "contactSection"
    icon: ZvIcons.regular(0xF2B9)
    title: qsTr("Coordonnées")
    subtitle: qsTr("Gérez les informations de contact de votre entreprise")

    SettingsSubheading { icon: ZvIcons.solid(0xF3C5); title: qsTr("Adresse principale") }
    SettingsTextField {
        width: parent.width
        controller: root.controller
        key: "address"
        label: qsTr("Adresse")
        placeholder: qsTr("Rue, numéro…")
        prefixIcon: ZvIcons.solid(0xF5A0)
    }
    Item { width: 1; height: 16 }
    ZvFormGrid {
        width: parent.width
        SettingsTextField { controller: root.controller; key: "postcode"; label: qsTr("Code postal"); prefixIcon: ZvIcons.solid(0xF674) }
        SettingsTextField { controller: root.controller; key: "city"; label: qsTr("Ville"); prefixIcon: ZvIcons.solid(0xF64F) }
    }
    Item { width: 1; height: 24 }
    SettingsSubheading { icon: ZvIcons.solid(0xF095); title: qsTr("Informations de contact") }
    ZvFormGrid {
        width: parent.width
        SettingsPhoneField { controller: root.controller; key: "phone"; label: qsTr("Téléphone principal") }
        SettingsPhoneField { controller: root.controller; key: "mobile"; label: qsTr("Téléphone mobile") }
    }
    Item { width: 1; height: 16 }
    ZvFormGrid {
        width: parent.width
        SettingsTextField {
            controller: root.controller; key: "email"; label: qsTr("E-mail principal"); prefixIcon: ZvIcons.regular(0xF0E0)
            placeholder: "contact@entreprise.be"; inputMethodHints: Qt.ImhEmailCharactersOnly
        }
        SettingsTextField {
            controller: root.controller; key: "website"; label: qsTr("Site web"); prefixIcon: ZvIcons.solid(0xF0AC)
            placeholder: "https://"; inputMethodHints: Qt.ImhUrlCharactersOnly
        }
    }
    Item { width: 1; height: 16 }
    ZvFormGrid {
        width: parent.width
        SettingsPhoneField { controller: root.controller; key: "fax"; label: qsTr("Fax") }
        Item { implicitHeight: 1 }
    }
}
