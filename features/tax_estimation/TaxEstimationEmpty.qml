import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// No estimation to show: why (filters, or none yet) and "Créer une estimation".
ZvEmptyState {
    id: root

    property TaxEstimationPageState pageState: null

    objectName: "taxEstimationEmpty"
    icon: ZvIcons.solid(0xF1EC)
    title: qsTr("Aucune estimation fiscale")
    message: pageState ? pageState.emptyMessage : ""
    action: Component {
        ZvButton {
            objectName: "taxEstimationEmptyCreate"
            label: qsTr("Créer une estimation")
            icon: ZvIcons.solid(0x2B)
            onClicked: root.pageState.requestCreate()
        }
    }
}
