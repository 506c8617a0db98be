import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// The search and the status select on one row: 9 : 3 with 12 between them, 2 : 1 with 8 on a phone.
Item {
    id: root

    property PaymentPlansPageState pageState: null
    property bool mobile: false
    readonly property var statusItems: [
        { value: "", label: qsTr("Tous les statuts") },
        { value: "active", label: qsTr("Actif") },
        { value: "completed", label: qsTr("Terminé") },
        { value: "paused", label: qsTr("En pause") },
        { value: "cancelled", label: qsTr("Annulé") }
    ]
    readonly property real gap: mobile ? 8 : 12
    readonly property real searchShare: mobile ? 2 / 3 : 9 / 12

    objectName: "paymentPlansFilters"
    implicitHeight: Math.max(search.height, status.implicitHeight)

    ZvSearchBar {
        id: search
        objectName: "paymentPlansSearch"
        width: (root.width - root.gap) * root.searchShare
        height: 40
        placeholder: qsTr("Rechercher par nom, référence...")
        debounce: 300
        onChanged: (text) => root.pageState.setSearch(text)
    }
    ZvSelect {
        id: status
        objectName: "paymentPlansStatus"
        x: search.width + root.gap
        width: root.width - x
        compact: true
        items: root.statusItems
        value: root.pageState ? root.pageState.statusFilter : ""
        onChanged: (value) => root.pageState.setStatusFilter(value === null || value === undefined ? "" : String(value))
    }
}
