import QtQuick
import Orvantis.Ui
import Orvantis.CashReceipts

// The register's filters under its header: the search (applied on Enter), the two dates, the operation type (always
// disabled: the list does not say it) and the payment method, then "Filtrer" and "Réinitialiser". Nothing reloads
// until the filters are applied. One row from 1000 wide, else a column.
Item {
    id: root

    property CashReceiptsPageState pageState: null
    readonly property bool wide: width >= 1000
    readonly property bool pairs: width >= 520
    readonly property real buttonsWidth: 2 * 40 + 8
    // One row: search 3, dates, type and payment method 2 each.
    readonly property real unit: (width - buttonsWidth - 5 * 10) / 11

    objectName: "cashReceiptsFilters"
    implicitHeight: wide ? searchField.height : column.implicitHeight

    function apply() { pageState.applyFilters(searchField.text) }
    function reset() {
        searchField.text = "";
        pageState.resetFilters();
    }

    ZvTextField {
        id: searchField
        objectName: "cashReceiptsSearch"
        x: 0
        y: 0
        width: root.wide ? root.unit * 3 : root.width
        placeholder: qsTr("Rechercher un reçu...")
        prefixIcon: ZvIcons.solid(0xF002)
        onChanged: (value) => text = value
        onSubmitted: root.apply()
    }
    OpsDateField {
        id: startField
        objectName: "cashReceiptsStart"
        x: root.wide ? searchField.width + 10 : 0
        y: root.wide ? 0 : searchField.height + 10
        width: root.wide ? root.unit * 2 : (root.width - 10) / 2
        placeholder: qsTr("Date début")
        value: root.pageState ? root.pageState.pendingStart : null
        onChanged: (day) => root.pageState.setPendingStart(day)
    }
    OpsDateField {
        id: endField
        objectName: "cashReceiptsEnd"
        x: startField.x + startField.width + 10
        y: startField.y
        width: startField.width
        placeholder: qsTr("Date fin")
        value: root.pageState ? root.pageState.pendingEnd : null
        onChanged: (day) => root.pageState.setPendingEnd(day)
    }
    Item {
        id: typeBox
        x: root.wide ? endField.x + endField.width + 10 : 0
        y: root.wide ? 0 : startField.y + startField.height + 10
        width: root.wide ? root.unit * 2 : root.pairs ? (root.width - 10) / 2 : root.width
        height: typeSelect.height
        ZvSelect {
            id: typeSelect
            objectName: "cashReceiptsType"
            width: parent.width
            enabled: false
            placeholder: qsTr("Tous les types")
            items: root.pageState ? root.pageState.operationTypes : []
            value: null
        }
        ZvTooltip { text: qsTr("Filtre indisponible : l'API mobile ne renvoie pas le type d'opération des reçus.") }
    }
    ZvSelect {
        id: paymentSelect
        objectName: "cashReceiptsPayment"
        x: root.wide ? typeBox.x + typeBox.width + 10 : root.pairs ? typeBox.width + 10 : 0
        y: root.wide || root.pairs ? typeBox.y : typeBox.y + typeBox.height + 10
        width: typeBox.width
        placeholder: qsTr("Toutes les méthodes")
        clearable: true
        searchable: true
        searchPlaceholder: qsTr("Rechercher...")
        // The methods not read are said, never "none".
        emptyText: root.pageState && root.pageState.notRead.indexOf("paymentTypes") >= 0 ? qsTr("Chargement impossible") : qsTr("Aucun résultat")
        items: root.pageState ? root.pageState.paymentTypes : []
        value: root.pageState && root.pageState.pendingPaymentType > 0 ? root.pageState.pendingPaymentType : null
        onChanged: (value) => root.pageState.setPendingPaymentType(value === null || value === undefined ? 0 : value)
    }
    Row {
        id: buttons
        x: root.width - width
        y: root.wide ? (searchField.height - height) / 2 : paymentSelect.y + paymentSelect.height + 10
        spacing: 8
        ZvIconButton {
            objectName: "cashReceiptsApply"
            size: 40
            bordered: true
            icon: ZvIcons.solid(0xF0B0)
            tooltip: qsTr("Filtrer")
            onClicked: root.apply()
        }
        ZvIconButton {
            objectName: "cashReceiptsReset"
            size: 40
            bordered: true
            icon: ZvIcons.solid(0xF00D)
            tooltip: qsTr("Réinitialiser")
            onClicked: root.reset()
        }
    }
    Item {
        id: column
        implicitHeight: buttons.y + buttons.height
    }
}
