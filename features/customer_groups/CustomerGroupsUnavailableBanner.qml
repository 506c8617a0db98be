import QtQuick
import Orvantis.Ui
import Orvantis.CustomerGroups

// Shown when the backend does not publish the customer groups: the notice and a way to the web front end's page,
// which the page opens.
ZvBanner {
    id: banner

    signal openWebRequested()

    objectName: "customerGroupsUnavailableBanner"
    variant: ZvBannerVariant.Info
    icon: ZvIcons.solid(0xF05A)
    title: "Groupes de clients bientôt disponibles dans l'application"
    message: "Le serveur ne publie pas encore les groupes de clients pour l'application. En attendant, gérez-les depuis la version web."
    action: Component {
        ZvButton {
            objectName: "customerGroupsOpenWeb"
            label: qsTr("Ouvrir sur le web")
            variant: ZvButtonVariant.Secondary
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF35D)
            onClicked: banner.openWebRequested()
        }
    }
}
