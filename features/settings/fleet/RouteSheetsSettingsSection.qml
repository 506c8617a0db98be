import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The route sheets' deductible mileage rate (changed on the web only) and what a route sheet is for.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    objectName: "routeSheetsSettingsSection"
    icon: ZvIcons.solid(0xF4D7)
    title: qsTr("Feuilles de route")
    subtitle: qsTr("Configurez les paramètres des feuilles de route kilométriques.")

    SettingsSubheading { icon: ZvIcons.solid(0xF3FD); title: qsTr("Taux kilométrique déductible") }
    SettingsTextField {
        width: parent.width
        controller: root.controller
        key: "km_deductible_rate"
        label: qsTr("Taux kilométrique déductible")
        help: qsTr("Montant en euros par kilomètre (ex: 0.35€/km).")
        suffixText: "€/km"
        webOnly: true
    }
    Item { width: 1; height: 16 }
    ZvBanner {
        width: parent.width
        variant: ZvBannerVariant.Info
        icon: ZvIcons.solid(0xF05A)
        title: qsTr("Comment fonctionne la feuille de route ?")
        message: qsTr("La feuille de route permet de suivre vos déplacements professionnels et calculer les indemnités kilométriques déductibles.")
    }
}
