import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// What exists only on the web: the icon, the title and the message, and "Ouvrir sur le web" to the same path there.
ZvCard {
    id: root

    property var cardIcon: null
    property string title
    property string message: qsTr("Disponible uniquement sur la version web")
    property string webPath
    property PageContext context: null

    objectName: "communityWebOnlyCard"

    ZvEmptyState {
        width: parent.width
        icon: root.cardIcon
        iconColor: "#FF6366F1"
        iconBackground: ZvTheme.isDark ? ZvGradients.withOpacity("#FF6366F1", 0.16) : "#FFEEF2FF"
        title: root.title
        message: root.message
        action: Component {
            ZvButton {
                objectName: "communityOpenWeb"
                label: qsTr("Ouvrir sur le web")
                icon: ZvIcons.solid(0xF08E)
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Md
                onClicked: root.context.openUrl(CommunityWebLinks.webUrl(root.webPath))
            }
        }
    }
}
