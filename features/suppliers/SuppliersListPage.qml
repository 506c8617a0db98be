import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Suppliers

// The suppliers list ("/suppliers"): the header card with the tabs, the import, export and
// multi-selection menus and "Ajouter un fournisseur", the search row and the filter chips, then
// the table (the cards on a phone) and the pagination, or the error card. The state holds the
// rows, filters, sort, page and selection; this view binds to it and hands user input back.
ListPageScaffold {
    id: root

    readonly property alias pageState: listState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "suppliersListPage"

    SuppliersListPageState {
        id: listState
        objectName: "suppliersListPageState"
        context: AppServices.pageContext
        onChanged: ZvLater.call(listState, () => listState.ensurePageTags())
    }

    ListHeaderCard {
        objectName: "suppliersHeader"
        icon: ZvIcons.solid(0xF0D1)
        title: qsTr("Fournisseurs")
        subtitle: qsTr("Gérez votre base de fournisseurs")
        tinted: true
        corner: root.windowWidth < 768 ? createButton : null
        leading: [
            SegmentedLinks {
                objectName: "suppliersTabs"
                links: [
                    { value: "all", label: "Tous", color: "#3A0F65" },
                    { value: "active", label: "Actifs", color: "#059669" },
                    { value: "archived", label: "Archivés", color: "#64748B" }
                ]
                selected: listState.tab
                onSelect: (value) => listState.tab = value
            },
            ZvDropdownMenu {
                id: importMenu
                menuWidth: 260
                entries: [
                    ZvMenuItem { label: "Importer un fichier"; icon: ZvIcons.solid(0xF093); onTriggered: listState.importFile() },
                    ZvMenuDivider { },
                    ZvMenuItem { label: "Télécharger le modèle CSV"; icon: ZvIcons.solid(0xF6DD); onTriggered: listState.downloadTemplate("csv") },
                    ZvMenuItem { label: "Télécharger le modèle Excel"; icon: ZvIcons.solid(0xF1C3); onTriggered: listState.downloadTemplate("xlsx") }
                ]
                ToolbarButton {
                    objectName: "suppliersImport"
                    label: "Importer"
                    icon: ZvIcons.solid(0xF093)
                    chevron: true
                    compact: true
                    onClicked: importMenu.open()
                }
            },
            ZvDropdownMenu {
                id: exportMenu
                menuWidth: 260
                entries: listState.selectionCount > 0 ? [exportCsvItem, exportXlsxItem, exportDivider, exportSelectionItem] : [exportCsvItem, exportXlsxItem]
                ToolbarButton {
                    objectName: "suppliersExport"
                    label: "Exporter"
                    icon: ZvIcons.solid(0xF56E)
                    chevron: true
                    compact: true
                    onClicked: exportMenu.open()
                }
            },
            ZvDropdownMenu {
                id: selectionMenu
                menuWidth: 260
                entries: [
                    ZvMenuItem { label: "Actifs"; icon: ZvIcons.solid(0xF058); selected: listState.allSelectedActive; onTriggered: listState.selectActive() },
                    ZvMenuItem { label: "Archivés"; icon: ZvIcons.solid(0xF187); selected: listState.allSelectedArchived; onTriggered: listState.selectArchived() },
                    ZvMenuDivider { },
                    ZvMenuItem { label: "Tout sélectionner"; icon: ZvIcons.solid(0xF14A); onTriggered: listState.selectAll() },
                    ZvMenuItem { label: "Tout désélectionner"; icon: ZvIcons.regular(0xF0C8); onTriggered: listState.clearSelection() },
                    ZvMenuDivider { },
                    ZvMenuItem { label: "Dupliquer"; icon: ZvIcons.solid(0xF0C5); onTriggered: webOnly.open(qsTr("Dupliquer"), "La duplication en masse est disponible sur la version web.", "/suppliers", ZvIcons.solid(0xF0C5)) },
                    ZvMenuItem { objectName: "suppliersDeleteSelected"; label: "Supprimer la sélection"; icon: ZvIcons.solid(0xF1F8); danger: true; onTriggered: listState.deleteSelected() }
                ]
                ToolbarButton {
                    objectName: "suppliersMultiSelect"
                    label: "Sélection multiple"
                    icon: ZvIcons.solid(0xF0AE)
                    chevron: true
                    compact: true
                    count: listState.selectionCount
                    onClicked: selectionMenu.open()
                }
            }
        ]
        trailing: root.windowWidth >= 768 ? [createLoader] : []
    }
    ZvMenuItem { id: exportCsvItem; label: "Exporter en CSV"; icon: ZvIcons.solid(0xF6DD); onTriggered: listState.exportCsvAll() }
    ZvMenuItem { id: exportXlsxItem; label: "Exporter en Excel"; icon: ZvIcons.solid(0xF1C3); onTriggered: listState.exportXlsxAll() }
    ZvMenuDivider { id: exportDivider }
    ZvMenuItem { id: exportSelectionItem; label: qsTr("Exporter la sélection ({selectedCount})").replace("{selectedCount}", listState.selectionCount); icon: ZvIcons.solid(0xF14A); onTriggered: listState.exportSelection() }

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
            targetId: "suppliers.create"
            implicitWidth: primary.implicitWidth
            implicitHeight: primary.implicitHeight
            ToolbarPrimaryButton {
                id: primary
                objectName: "suppliersCreate"
                label: "Ajouter un fournisseur"
                onClicked: listState.create()
            }
        }
    }
    WebOnlyModal { id: webOnly; visible: false; height: 0 }

    Column {
        spacing: 0
        ZvDemoTarget {
            targetId: "suppliers.search"
            width: parent.width
            height: searchRow.implicitHeight
            SearchFilterRow {
                id: searchRow
                objectName: "suppliersSearchRow"
                anchors.fill: parent
                placeholder: "Rechercher..."
                activeCount: listState.activeFilterCount
                onSearched: (text) => listState.onSearch(text)
                onFiltersRequested: listState.openFilters()
            }
        }
        Item { width: 1; height: chips.visible ? 12 : 0 }
        FilterTagsStrip {
            id: chips
            objectName: "suppliersChips"
            width: parent.width
            tags: listState.filterTags
            onRemoveRequested: (tag) => listState.removeFilterTag(tag.sectionKey, tag.value)
        }
    }

    ListErrorState {
        visible: listState.hasError
        title: "Chargement impossible"
        message: listState.error
        onRetryRequested: listState.reload()
    }

    Loader {
        objectName: "suppliersBody"
        visible: !listState.hasError
        height: item ? item.implicitHeight : 0
        sourceComponent: root.mobile ? mobileList : table
    }
    Component {
        id: table
        ZvDemoTarget {
            targetId: "suppliers.table"
            implicitHeight: tableView.implicitHeight
            SuppliersListTable {
                id: tableView
                width: parent.width
                pageState: listState
            }
        }
    }
    Component {
        id: mobileList
        SuppliersListMobile {
            pageState: listState
        }
    }

    PaginationCard {
        visible: !listState.hasError && listState.total > 0
        page: listState.page
        perPage: listState.perPage
        total: listState.total
        onPageRequested: (page) => listState.page = page
        onPerPageRequested: (size) => listState.perPage = size
    }
}
