import QtQuick
import Orvantis.Ui

// The card that replaces a list after a failed load: a red cloud, the title, the message and "Réessayer".
ZvCard {
    id: root

    property string message
    property string title
    signal retryRequested

    objectName: "listErrorState"
    ZvEmptyState {
        width: parent.width
        icon: ZvIcons.solid(0xF0C2)
        iconColor: "#EF4444"
        iconBackground: "#FEF2F2"
        title: qsTr(root.title)
        message: root.message
        action: Component {
            ZvButton {
                objectName: "listRetry"
                label: qsTr("Réessayer")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF021)
                onClicked: root.retryRequested()
            }
        }
    }
}
