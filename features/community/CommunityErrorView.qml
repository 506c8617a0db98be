import QtQuick
import Orvantis.App
import Orvantis.Ui

// A page's load failure: the join invitation (403), the way back (404), or the message with a retry.
ZvCard {
    id: root

    property string kind: "retry"
    property string message
    property var retry: null
    property PageContext context: null

    objectName: "communityErrorView"

    Column {
        width: parent.width
        ZvEmptyState {
            visible: root.kind === "join"
            width: parent.width
            icon: ZvIcons.solid(0xF0C0)
            iconColor: "#FF6366F1"
            title: qsTr("Rejoignez la communauté Orvantis")
            message: qsTr("Échangez, partagez et innovez avec des milliers d'entrepreneurs")
            action: Component {
                CommunityCta {
                    objectName: "communityErrorJoin"
                    label: qsTr("Rejoindre la communauté")
                    icon: ZvIcons.solid(0xF135)
                    onClicked: root.context.go("/community")
                }
            }
        }
        ZvEmptyState {
            visible: root.kind === "notFound"
            width: parent.width
            icon: ZvIcons.solid(0xF002)
            title: qsTr("Aucun résultat trouvé.")
            action: Component {
                ZvButton {
                    objectName: "communityErrorBack"
                    label: qsTr("Communauté")
                    icon: ZvIcons.solid(0xF060)
                    variant: ZvButtonVariant.Secondary
                    onClicked: root.context.go("/community")
                }
            }
        }
        OpsErrorState {
            visible: root.kind !== "join" && root.kind !== "notFound"
            width: parent.width
            message: root.message
            retryable: typeof root.retry === "function"
            onRetryRequested: root.retry()
        }
    }
}
