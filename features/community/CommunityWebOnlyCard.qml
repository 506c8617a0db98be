import QtQuick
import Orvantis.Ui

// What exists only on the web: the icon, the title and the message, and "Ouvrir sur le web", which raises
// openRequested with the web path, for the page to open the same path there.
ZvCard {
    id: root

    property var cardIcon: null
    property string title
    property string message: qsTr("Disponible uniquement sur la version web")
    property string webPath

    signal openRequested(string webPath)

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
                onClicked: root.openRequested(root.webPath)
            }
        }
    }
}
