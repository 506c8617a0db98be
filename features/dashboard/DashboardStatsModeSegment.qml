import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The key figures' display switch: four cards, the summary tiles or the wide block, stored with the layout.
DashboardStatSegment {
    id: root

    property DashboardLayoutController controller: null

    objectName: "statsModeSegment"
    options: [
        { value: "cards", icon: ZvIcons.solid(0xf009), label: qsTr("4 cartes") },
        { value: "summary", icon: ZvIcons.solid(0xf00b), label: qsTr("Récapitulatif") },
        { value: "hero", icon: ZvIcons.regular(0xf2d0), label: qsTr("Bloc") }
    ]
    selected: controller ? controller.statsMode : ""
    onChosen: value => { if (controller) controller.setStatsMode(value) }
}
