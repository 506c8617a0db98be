import QtQuick
import Orvantis.Ui

// The load-failure placeholder of a feature page: the connection-error empty state with the
// failure's message and, when a retry action is given, a "Réessayer" button that runs it.
ZvEmptyState {
    id: root

    /** A function, or null for no button. */
    property var retry: null

    icon: "wifi_off"
    title: qsTr("Erreur de connexion")
    compact: false
    iconColor: "#FFF87171"
    iconBackground: "#FFFEF2F2"
    action: typeof retry === "function" ? retryButton : null

    Component {
        id: retryButton
        ZvButton {
            objectName: "opsErrorRetry"
            label: qsTr("Réessayer")
            icon: "refresh"
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Md
            onClicked: root.retry()
        }
    }
}
