import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// The customers list ("/customers"): the header card with the multi-selection menu and "Créer",
// the search row and the filter chips, then the table (the cards on a phone) and the pagination,
// or the error card. The state holds the rows, filters, sort, page and selection; this view binds
// to it and hands user input back.
ListPageScaffold {
    id: root

    property string initialView: "all"
    readonly property alias pageState: listState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "customersListPage"

    CustomersListPageState {
        id: listState
        objectName: "customersListPageState"
        context: AppServices.pageContext
        onChanged: ZvLater.call(listState, () => listState.ensurePageTags())
    }

    ListHeaderCard {
        objectName: "customersHeader"
        icon: ZvIcons.solid(0xF2B9)
        title: qsTr("Clients")
        subtitle: listState.subtitle
        tinted: true
        corner: root.windowWidth < 768 ? createButton : null
        leading: [
            ToolbarButton {
                objectName: "customersVatListing"
                label: "Listing TVA des clients"
                icon: ZvIcons.solid(0xF15C)
                selected: listState.view === "vat"
                onClicked: listState.setView("vat")
            },
            ToolbarButton {
                objectName: "customersIntracomListing"
                label: "Listing clients intracommunautaires"
                icon: ZvIcons.solid(0xF0AC)
                hoverColor: "#2563EB"
                selected: listState.view === "intracom"
                onClicked: listState.setView("intracom")
            },
            CustomersListToolsMenus { pageState: listState },
            ZvDropdownMenu {
                id: selectionMenu
                menuWidth: 288
                entries: [
                    ZvMenuCustom { component: selectionPanel }
                ]
                ToolbarButton {
                    objectName: "customersMultiSelect"
                    label: "Sélection multiple"
                    icon: ZvIcons.solid(0xF0AE)
                    chevron: true
                    count: listState.selectionCount
                    onClicked: selectionMenu.open()
                }
            }
        ]
        trailing: root.windowWidth >= 768 ? [createLoader] : []
    }
    Loader {
        id: createLoader
        visible: root.windowWidth >= 768
        sourceComponent: createButton
        width: item ? item.implicitWidth : 0
        height: item ? item.implicitHeight : 0
    }
    Component {
        id: createButton
        ZvDemoTarget {
            targetId: "customers.create"
            implicitWidth: primary.implicitWidth
            implicitHeight: primary.implicitHeight
            ToolbarPrimaryButton {
                id: primary
                objectName: "customersCreate"
                label: "Créer"
                onClicked: listState.create()
            }
        }
    }
    Component {
        id: selectionPanel
        MultiSelectPanel {
            width: 288
            onSelectAllRequested: listState.selectAll()
            onResetRequested: listState.clearSelection()
            tiles: [
                QuickSelectTile { icon: ZvIcons.solid(0xF058); tint: "#16A34A"; label: "Sélectionner actifs"; onClicked: listState.selectActive() },
                QuickSelectTile { icon: ZvIcons.solid(0xF187); tint: "#6B7280"; label: "Sélectionner archivés"; onClicked: listState.selectArchived() }
            ]
            actions: [
                BulkActionButton {
                    icon: ZvIcons.solid(0xF0C5)
                    label: "Dupliquer"
                    foreground: "#2563EB"
                    background: ZvTheme.isDark ? Qt.rgba(0.15, 0.39, 0.92, 0.12) : "#EFF6FF"
                    onClicked: webOnly.open(qsTr("Dupliquer"), "La duplication en masse est disponible sur la version web.", "/customers", ZvIcons.solid(0xF0C5))
                },
                BulkActionButton {
                    objectName: "customersDeleteSelected"
                    icon: ZvIcons.solid(0xF1F8)
                    label: "Supprimer"
                    foreground: "#DC2626"
                    background: ZvTheme.isDark ? Qt.rgba(0.86, 0.15, 0.15, 0.12) : "#FEF2F2"
                    onClicked: listState.deleteSelected()
                }
            ]
        }
    }
    WebOnlyModal { id: webOnly; visible: false; height: 0 }

    Column {
        visible: listState.view === "all"
        spacing: 0
        ZvDemoTarget {
            targetId: "customers.search"
            width: parent.width
            height: searchRow.implicitHeight
            SearchFilterRow {
                id: searchRow
                objectName: "customersSearchRow"
                anchors.fill: parent
                placeholder: "Rechercher un client..."
                activeCount: listState.activeFilterCount
                onSearched: (text) => listState.onSearch(text)
                onFiltersRequested: listState.openFilters()
            }
        }
        Item { width: 1; height: chips.visible ? 12 : 0 }
        FilterTagsStrip {
            id: chips
            objectName: "customersChips"
            width: parent.width
            tags: listState.filterTags
            onRemoveRequested: (tag) => listState.removeFilterTag(tag.sectionKey, tag.value)
        }
    }

    ListErrorState {
        visible: listState.view === "all" && listState.hasError
        title: "Chargement impossible"
        message: listState.error
        onRetryRequested: listState.reload()
    }

    Loader {
        objectName: "customersBody"
        visible: listState.view === "all" && !listState.hasError
        height: item ? item.implicitHeight : 0
        sourceComponent: root.mobile ? mobileList : table
    }
    Component {
        id: table
        ZvDemoTarget {
            targetId: "customers.table"
            implicitHeight: tableView.implicitHeight
            CustomersListTable {
                id: tableView
                width: parent.width
                pageState: listState
            }
        }
    }
    Component {
        id: mobileList
        CustomersListMobile {
            pageState: listState
        }
    }

    CustomersListToolsListing {
        pageState: listState
    }

    PaginationCard {
        visible: listState.view === "all" && !listState.hasError && listState.total > 0
        page: listState.page
        perPage: listState.perPage
        total: listState.total
        onPageRequested: (page) => listState.page = page
        onPerPageRequested: (size) => listState.perPage = size
    }
}
