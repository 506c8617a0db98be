import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The bank tile's display switch: the accounts as cards or as compact chips, stored with the layout.
DashboardStatSegment {
    id: root

    property DashboardLayoutController controller: null

    objectName: "bankModeSegment"
    options: [
        { value: "cards", icon: ZvIcons.regular(0xf09d), label: qsTr("Cartes") },
        { value: "compact", icon: ZvIcons.solid(0xf7a4), label: qsTr("Simplifié") }
    ]
    selected: controller ? controller.bankMode : ""
    onChosen: value => { if (controller) controller.setBankMode(value) }
}
