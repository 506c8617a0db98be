import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// No plan to show: why (filters, or nothing yet) and "Créer un plan".
ZvEmptyState {
    id: root

    property PaymentPlansPageState pageState: null

    objectName: "paymentPlansEmpty"
    icon: ZvIcons.regular(0xF133)
    title: qsTr("Aucun plan de paiement")
    message: pageState ? pageState.emptyMessage : ""
    action: Component {
        ZvButton {
            objectName: "paymentPlansEmptyCreate"
            label: qsTr("Créer un plan")
            icon: ZvIcons.solid(0x2B)
            onClicked: root.pageState.requestCreate()
        }
    }
}
