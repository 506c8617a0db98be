import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The banner of a section the application cannot change: it opens the same section on the web.
ZvBanner {
    id: root

    property ShopSettingsPageState pageState
    property string sectionId

    objectName: "settingsWebOnlyBanner"
    variant: ZvBannerVariant.Info
    icon: ZvIcons.material("info")
    title: qsTr("Modifiable sur le web")
    message: qsTr("Cette section se configure depuis l'application web pour le moment.")
    action: Component {
        ZvButton {
            objectName: "settingsOpenWeb"
            label: qsTr("Ouvrir sur le web")
            variant: ZvButtonVariant.Outline
            size: ZvButtonSize.Sm
            icon: ZvIcons.material("open_in_new")
            onClicked: root.pageState.openWebSection(root.sectionId)
        }
    }
}
