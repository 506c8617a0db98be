import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// The search, status, frequency and supplier filters: 6 : 2 : 2 : 2 on one row 12 apart; on a phone the search
// on its own line, status and frequency side by side, the supplier below.
Item {
    id: root

    property FixedChargesPageState pageState: null
    property bool mobile: false
    readonly property var statusItems: [
        { value: "", label: qsTr("Tous les statuts") },
        { value: "active", label: qsTr("Actif") },
        { value: "paused", label: qsTr("En pause") },
        { value: "completed", label: qsTr("Terminé") }
    ]
    readonly property var frequencyItems: [{ value: "", label: qsTr("Toutes les fréquences") }].concat(
        ZvSchedule.frequencyLabels().map((f) => ({ value: f.key, label: f.label })))
    readonly property real gap: mobile ? 8 : 12
    readonly property real unit: (width - 3 * gap) / 12
    // The frequency and the supplier show their chosen texts whole: the search gives up what they need beyond their share.
    readonly property real frequencyWidth: Math.max(unit * 2, frequency.fittedWidth)
    readonly property real supplierExtra: Math.max(0, supplier.fittedWidth - unit * 2)

    objectName: "fixedChargesFilters"
    implicitHeight: mobile ? search.height + status.implicitHeight + supplier.implicitHeight + 2 * gap : Math.max(search.height, status.implicitHeight)

    ZvSearchBar {
        id: search
        objectName: "fixedChargesSearch"
        width: root.mobile ? root.width : root.unit * 8 - root.frequencyWidth - root.supplierExtra
        height: 40
        placeholder: qsTr("Rechercher par nom, fournisseur, référence...")
        debounce: 300
        onChanged: (text) => root.pageState.setSearch(text)
    }
    ZvSelect {
        id: status
        objectName: "fixedChargesStatus"
        x: root.mobile ? 0 : search.width + root.gap
        y: root.mobile ? search.height + root.gap : 0
        width: root.mobile ? (root.width - root.gap) / 2 : root.unit * 2
        compact: true
        items: root.statusItems
        value: root.pageState ? root.pageState.status : ""
        onChanged: (value) => root.pageState.setStatusFilter(value)
    }
    ZvSelect {
        id: frequency
        objectName: "fixedChargesFrequency"
        x: status.x + status.width + root.gap
        y: status.y
        width: root.mobile ? status.width : root.frequencyWidth
        compact: true
        items: root.frequencyItems
        value: root.pageState ? root.pageState.frequency : ""
        onChanged: (value) => root.pageState.setFrequencyFilter(value)
    }
    ZvSelect {
        id: supplier
        objectName: "fixedChargesSupplier"
        x: root.mobile ? 0 : frequency.x + frequency.width + root.gap
        y: root.mobile ? status.y + status.implicitHeight + root.gap : 0
        width: root.mobile ? root.width : root.width - x
        compact: true
        searchable: root.pageState ? root.pageState.supplierSearchable : false
        items: root.pageState ? root.pageState.supplierItems : []
        value: root.pageState ? root.pageState.supplierId : 0
        onChanged: (value) => root.pageState.setSupplierFilter(value)
    }
}
