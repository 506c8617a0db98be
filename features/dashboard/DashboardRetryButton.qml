import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// "Réessayer" under what the dashboard could not read: loads the dashboard again, once its load in flight has ended.
ZvButton {
    id: root

    property DashboardController controller: null

    label: qsTr("Réessayer")
    variant: ZvButtonVariant.Secondary
    size: ZvButtonSize.Sm
    icon: ZvIcons.solid(0xF021)
    enabled: !!root.controller && !root.controller.loading
    onClicked: root.controller.reload()
}
