import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The banner of a section whose changes come later to the application: its message and "Ouvrir sur
// le web", which opens the same section of the web front end.
ZvBanner {
    id: root

    property ShopSettingsPageState pageState
    property string anchor

    objectName: "storeSoonBanner"
    variant: ZvBannerVariant.Info
    icon: ZvIcons.material("info")
    title: qsTr("Disponible prochainement dans l'application")
    action: Component {
        ZvButton {
            objectName: "storeSoonOpenWeb"
            label: qsTr("Ouvrir sur le web")
            variant: ZvButtonVariant.Outline
            size: ZvButtonSize.Sm
            icon: ZvIcons.material("open_in_new")
            onClicked: if (root.pageState) root.pageState.openWebSection(root.anchor)
        }
    }
}
