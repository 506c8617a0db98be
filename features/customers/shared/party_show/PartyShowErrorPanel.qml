import QtQuick
import Orvantis.Ui

// The error panel of a detail page's load: a card with the cloud-off mark, the title, the message
// and "Réessayer".
ZvCard {
    id: root

    property string title: qsTr("Chargement impossible")
    property string message

    signal retry()

    objectName: "partyShowErrorPanel"

    ZvEmptyState {
        width: parent.width
        icon: ZvIcons.solid(0xF0C2)
        iconColor: "#FFEF4444"
        iconBackground: "#FFFEF2F2"
        title: root.title
        message: root.message
        action: Component {
            ZvButton {
                objectName: "partyShowRetry"
                label: qsTr("Réessayer")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF2F1)
                action: () => root.retry()
            }
        }
    }
}
