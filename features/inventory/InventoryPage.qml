import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Inventory

// The inventory ("/inventory"): the header with the warehouse, the date and the exports, the
// notice when the backend has no stock API, the four key figures, the search row, the filter tags,
// then the table (cards on a phone) with its footer, or the error card when nothing is loaded.
// The state holds the criteria, the loaded page and every action.
ListPageScaffold {
    id: root

    readonly property alias pageState: inventoryState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "inventoryPage"

    InventoryPageState {
        id: inventoryState
        context: AppServices.pageContext
    }

    ZvDemoTarget {
        targetId: "inventory.header"
        width: parent ? parent.width : 0
        height: header.implicitHeight
        InventoryHeader {
            id: header
            width: parent.width
            pageState: inventoryState
            mobile: root.mobile
        }
    }

    ZvBanner {
        objectName: "inventoryApiMissing"
        visible: inventoryState.apiMissing
        width: parent ? parent.width : 0
        variant: ZvBannerVariant.Info
        icon: ZvIcons.solid(0xF05A)
        title: qsTr("Inventaire bientôt disponible dans l'application")
        message: qsTr("Les données de stock ne sont pas encore exposées par l'API de l'application. Elles restent consultables sur la version web.")
    }

    ZvDemoTarget {
        targetId: "inventory.kpis"
        width: parent ? parent.width : 0
        height: kpis.implicitHeight
        InventoryKpiGrid {
            id: kpis
            width: parent.width
            pageState: inventoryState
        }
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 12
        ZvDemoTarget {
            targetId: "inventory.search"
            width: parent.width
            height: searchRow.height
            Row {
                id: searchRow
                width: parent.width
                height: Math.max(search.implicitHeight, filterButton.implicitHeight)
                spacing: 12
                ZvSearchBar {
                    id: search
                    objectName: "inventorySearch"
                    width: root.mobile ? parent.width - 12 - filterButton.width : (parent.width - 12) * 10 / 12
                    placeholder: qsTr("Rechercher produit/référence...")
                    debounce: 500
                    onChanged: (text) => inventoryState.setSearch(text)
                }
                ZvFilterButton {
                    id: filterButton
                    objectName: "inventoryFilters"
                    width: root.mobile ? implicitWidth : (parent.width - 12) * 2 / 12
                    label: root.mobile ? "" : qsTr("Filtres")
                    activeCount: inventoryState.activeFilters
                    onTapped: inventoryState.openFilters()
                }
            }
        }
        Flow {
            objectName: "inventoryTags"
            visible: inventoryState.filterTags.length > 0
            width: parent.width
            spacing: 8
            Repeater {
                model: inventoryState.filterTags
                delegate: InventoryFilterTag {
                    required property var modelData
                    label: modelData.label
                    icon: modelData.icon
                    tint: modelData.color
                    onRemoveRequested: inventoryState.removeTag(modelData.kind)
                }
            }
        }
    }

    ZvDemoTarget {
        targetId: "inventory.table"
        visible: !inventoryState.hasError || inventoryState.hasOverview
        width: parent ? parent.width : 0
        height: visible ? body.implicitHeight : 0
        Loader {
            id: body
            width: parent.width
            sourceComponent: root.mobile ? mobileList : table
        }
    }
    Component {
        id: table
        InventoryTable { pageState: inventoryState }
    }
    Component {
        id: mobileList
        InventoryMobileList { pageState: inventoryState }
    }

    ListErrorState {
        objectName: "inventoryError"
        visible: inventoryState.hasError && !inventoryState.hasOverview
        width: parent ? parent.width : 0
        title: "Chargement impossible"
        message: inventoryState.error
        onRetryRequested: inventoryState.load()
    }
}
