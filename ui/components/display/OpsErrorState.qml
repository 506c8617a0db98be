import QtQuick
import Orvantis.Ui

// The load-failure placeholder of a feature page: the connection-error empty state with the
// failure's message and, unless it is not retryable, a "Réessayer" button that raises retryRequested
// for the page to load again.
ZvEmptyState {
    id: root

    /** Whether the "Réessayer" button shows. */
    property bool retryable: true
    signal retryRequested

    icon: "wifi_off"
    title: qsTr("Erreur de connexion")
    compact: false
    iconColor: "#FFF87171"
    iconBackground: "#FFFEF2F2"
    action: retryable ? retryButton : null

    Component {
        id: retryButton
        ZvButton {
            objectName: "opsErrorRetry"
            label: qsTr("Réessayer")
            icon: "refresh"
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Md
            onClicked: root.retryRequested()
        }
    }
}
