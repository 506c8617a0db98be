import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// No credit to show: why (filters, or nothing yet) and "Ajouter un crédit".
ZvEmptyState {
    id: root

    property CreditsPageState pageState: null

    objectName: "creditsEmpty"
    icon: ZvIcons.solid(0xF4C0)
    title: qsTr("Aucun crédit en cours")
    message: pageState ? pageState.emptyMessage : ""
    action: Component {
        ZvButton {
            objectName: "creditsEmptyCreate"
            label: qsTr("Ajouter un crédit")
            icon: ZvIcons.solid(0x2B)
            onClicked: root.pageState.requestCreate()
        }
    }
}
