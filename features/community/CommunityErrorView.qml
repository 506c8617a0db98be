import QtQuick
import Orvantis.Ui
import Orvantis.Community

// A page's load failure (its state's `failure` and `error`): the join invitation (403) and the way back (404), which
// raise communityRequested, or the kit's error view with the message and its retry, which raises retryRequested; the
// page decides what follows.
ZvCard {
    id: root

    property communityFailure failure
    property string message
    property bool retryable: true

    signal retryRequested()
    signal communityRequested()

    objectName: "communityErrorView"

    Column {
        width: parent.width
        ZvEmptyState {
            visible: root.failure.membersOnly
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
                    onClicked: root.communityRequested()
                }
            }
        }
        ZvEmptyState {
            visible: root.failure.notFound
            width: parent.width
            icon: ZvIcons.solid(0xF002)
            title: qsTr("Aucun résultat trouvé.")
            action: Component {
                ZvButton {
                    objectName: "communityErrorBack"
                    label: qsTr("Communauté")
                    icon: ZvIcons.solid(0xF060)
                    variant: ZvButtonVariant.Secondary
                    onClicked: root.communityRequested()
                }
            }
        }
        OpsErrorState {
            visible: !root.failure.membersOnly && !root.failure.notFound
            width: parent.width
            message: root.message
            retryable: root.retryable
            onRetryRequested: root.retryRequested()
        }
    }
}
