import QtQuick
import Orvantis.Ui
import Orvantis.Inventory

// What the inventory shows without rows: the notice of the missing stock API, else that nothing
// matches the criteria.
ZvEmptyState {
    property InventoryPageState pageState: null
    readonly property bool missing: pageState ? pageState.apiMissing : false

    objectName: "inventoryEmpty"
    icon: ZvIcons.solid(0xF468)
    title: missing ? qsTr("Inventaire bientôt disponible dans l'application") : qsTr("Aucun produit trouvé pour les critères sélectionnés.")
    message: missing ? qsTr("Les données de stock ne sont pas encore exposées par l'API de l'application. Elles restent consultables sur la version web.") : ""
}
