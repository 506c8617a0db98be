import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// No charge to show: web-only with "Ouvrir sur le web", or nothing recorded yet (whatever the filters).
ZvEmptyState {
    id: root

    property FixedChargesPageState pageState: null
    readonly property bool webOnly: pageState ? pageState.unavailable : false

    objectName: "fixedChargesEmpty"
    icon: ZvIcons.solid(0xF363)
    iconColor: "#F97316"
    title: webOnly ? FixedChargeLooks.webOnly() : qsTr("Aucune charge fixe enregistrée.")
    message: webOnly ? qsTr("La liste des charges fixes n'est pas encore disponible dans l'application.")
                     : qsTr("Ajoutez vos dépenses récurrentes pour suivre vos charges mensuelles.")
    action: webOnly ? openWeb : null

    Component {
        id: openWeb
        ZvButton {
            objectName: "fixedChargesEmptyOpenWeb"
            label: qsTr("Ouvrir sur le web")
            variant: ZvButtonVariant.Secondary
            onClicked: root.pageState.openWeb()
        }
    }
}
