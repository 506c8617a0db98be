import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Catalog
import Orvantis.Customers

// The products list ("/products"): the header card with the import, export and multi-selection
// menus, "Catégories" and "Ajouter un produit", the view chips, the search row and the filter
// chips, then the table (the cards on a phone) and the pagination, or the error card. The state
// holds the rows, views, filters, sort, page and selection; this view binds to it.
ListPageScaffold {
    id: root

    readonly property alias pageState: listState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "productsListPage"

    ProductsListPageState {
        id: listState
        objectName: "productsListPageState"
        context: AppServices.pageContext
        onChanged: ZvLater.call(listState, () => listState.ensurePageTags())
    }

    ListHeaderCard {
        objectName: "productsHeader"
        icon: ZvIcons.solid(0xF466)
        title: qsTr("Produits")
        subtitle: qsTr("Table des produits")
        tinted: true
        corner: root.mobile ? createButton : null
        leading: [
            ZvDropdownMenu {
                id: importMenu
                menuWidth: 260
                entries: [
                    ZvMenuItem { label: "Importer un fichier"; icon: ZvIcons.solid(0xF093); onTriggered: root.openImport() },
                    ZvMenuDivider { },
                    ZvMenuItem { label: "Télécharger le modèle CSV"; icon: ZvIcons.solid(0xF6DD); onTriggered: listState.downloadTemplate() },
                    ZvMenuItem {
                        label: "Télécharger le modèle Excel"
                        icon: ZvIcons.solid(0xF1C3)
                        onTriggered: webOnly.open(qsTr("Modèle Excel"), "Le modèle Excel se télécharge depuis la version web.", "/products", ZvIcons.solid(0xF1C3))
                    }
                ]
                ToolbarButton {
                    objectName: "productsImport"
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
                entries: [
                    ZvMenuItem { label: "Exporter en CSV"; icon: ZvIcons.solid(0xF6DD); onTriggered: listState.exportRows(false) },
                    ZvMenuItem {
                        label: "Exporter en Excel"
                        icon: ZvIcons.solid(0xF1C3)
                        onTriggered: webOnly.open(qsTr("Exporter en Excel"), "L'export Excel est disponible sur la version web ; l'export CSV est disponible ici.", "/products", ZvIcons.solid(0xF1C3))
                    },
                    ZvMenuDivider { },
                    ZvMenuItem {
                        label: qsTr("Exporter la sélection{selected}").replace("{selected}", listState.selectionCount > 0 ? " (" + listState.selectionCount + ")" : "")
                        icon: ZvIcons.solid(0xF14A)
                        enabled: listState.selectionCount > 0
                        onTriggered: listState.exportRows(true)
                    }
                ]
                ToolbarButton {
                    objectName: "productsExport"
                    label: "Exporter"
                    icon: ZvIcons.solid(0xF56E)
                    chevron: true
                    compact: true
                    onClicked: exportMenu.open()
                }
            },
            ZvDropdownMenu {
                id: selectionMenu
                menuWidth: 288
                entries: [
                    ZvMenuCustom { component: selectionPanel }
                ]
                ToolbarButton {
                    objectName: "productsMultiSelect"
                    label: "Sélection multiple"
                    icon: ZvIcons.solid(0xF0AE)
                    chevron: true
                    compact: true
                    count: listState.selectionCount
                    onClicked: selectionMenu.open()
                }
            },
            ToolbarButton {
                objectName: "productsCategories"
                label: "Catégories"
                icon: ZvIcons.solid(0xF07B)
                compact: true
                onClicked: listState.openCategories()
            }
        ]
        trailing: root.mobile ? [] : [createLoader]
    }
    Loader {
        id: createLoader
        visible: !root.mobile
        sourceComponent: createButton
        width: item ? item.implicitWidth : 0
        height: item ? item.implicitHeight : 0
    }
    Component {
        id: createButton
        ToolbarPrimaryButton {
            objectName: "productsCreate"
            label: "Ajouter un produit"
            onClicked: listState.create()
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
                QuickSelectTile { icon: ZvIcons.solid(0xF05E); tint: "#6B7280"; label: "Sélectionner inactifs"; onClicked: listState.selectInactive() },
                QuickSelectTile { icon: ZvIcons.solid(0xF468); tint: "#2563EB"; label: "Sélectionner stockables"; onClicked: listState.selectStockable() }
            ]
            actions: [
                BulkActionButton {
                    icon: ZvIcons.solid(0xF058)
                    label: "Activer"
                    foreground: "#16A34A"
                    background: ZvTheme.isDark ? Qt.rgba(0.09, 0.64, 0.29, 0.12) : "#F0FDF4"
                    onClicked: listState.bulk("activate")
                },
                BulkActionButton {
                    icon: ZvIcons.solid(0xF05E)
                    label: "Désactiver"
                    foreground: "#D97706"
                    background: ZvTheme.isDark ? Qt.rgba(0.85, 0.47, 0.02, 0.12) : "#FFFBEB"
                    onClicked: listState.bulk("deactivate")
                },
                BulkActionButton {
                    icon: ZvIcons.solid(0xF0C5)
                    label: "Dupliquer"
                    foreground: "#2563EB"
                    background: ZvTheme.isDark ? Qt.rgba(0.15, 0.39, 0.92, 0.12) : "#EFF6FF"
                    onClicked: listState.bulk("duplicate")
                },
                BulkActionButton {
                    objectName: "productsDeleteSelected"
                    icon: ZvIcons.solid(0xF1F8)
                    label: "Supprimer"
                    foreground: "#DC2626"
                    background: ZvTheme.isDark ? Qt.rgba(0.86, 0.15, 0.15, 0.12) : "#FEF2F2"
                    onClicked: listState.bulk("delete")
                }
            ]
        }
    }
    WebOnlyModal { id: webOnly; visible: false; height: 0 }
    Component {
        id: importFormat
        ProductsImportFormat {
            onTemplateRequested: listState.downloadTemplate()
        }
    }
    function openImport() {
        return webOnly.open(qsTr("Importer"),
            "Glissez votre fichier ici ou cliquez pour parcourir (.xlsx, .xls, .csv). L'import se fait depuis la version web de Orvantis.",
            "/products", ZvIcons.solid(0xF093), importFormat);
    }

    Flow {
        objectName: "productsViewChips"
        spacing: 8
        Repeater {
            model: listState.viewChips
            delegate: Rectangle {
                id: chip
                required property var modelData
                readonly property bool current: listState.view === modelData.key
                objectName: "productsView_" + modelData.key
                height: 36
                width: chipRow.implicitWidth + 24
                radius: 18
                color: current ? "#4F46E5" : ZvTheme.surface
                border.width: current ? 0 : 1
                border.color: chipHover.hovered ? "#4F46E5" : ZvTheme.border
                ZvHover { id: chipHover; anchors.fill: parent; onTapped: listState.view = chip.modelData.key }
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 8
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: chip.modelData.icon; size: 13; color: chip.current ? "white" : ZvTheme.textSecondary }
                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData.label
                        textStyle: ZvText.sm(chip.current ? "white" : ZvTheme.textPrimary, 600)
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        height: 20
                        width: Math.max(20, countLabel.implicitWidth + 12)
                        radius: 10
                        color: chip.current ? Qt.rgba(1, 1, 1, 0.22) : ZvTheme.surfaceAlt
                        ZvLabel {
                            id: countLabel
                            anchors.centerIn: parent
                            text: chip.modelData.countText
                            textStyle: ZvText.xs(chip.current ? "white" : ZvTheme.textSecondary, 600)
                        }
                    }
                }
            }
        }
    }

    Column {
        spacing: 0
        SearchFilterRow {
            id: searchRow
            objectName: "productsSearchRow"
            width: parent.width
            placeholder: "Rechercher un produit..."
            activeCount: listState.activeFilterCount
            onSearched: (text) => listState.onSearch(text)
            onFiltersRequested: listState.openFilters()
        }
        Item { width: 1; height: chips.visible ? 12 : 0 }
        FilterTagsStrip {
            id: chips
            objectName: "productsChips"
            width: parent.width
            tags: listState.filterTags
            onRemoveRequested: (tag) => listState.removeFilterTag(tag.sectionKey, tag.value)
        }
    }

    ZvBanner {
        objectName: "productsPartial"
        visible: !listState.hasError && listState.partialError.length > 0
        variant: ZvBannerVariant.Warning
        icon: ZvIcons.solid(0xF071)
        title: qsTr("Liste des produits incomplète")
        message: listState.partialError
        action: Component {
            ZvButton {
                objectName: "productsPartialRetry"
                label: qsTr("Réessayer")
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF021)
                onClicked: listState.reload()
            }
        }
    }

    ListErrorState {
        objectName: "productsError"
        visible: listState.hasError
        title: "Erreur lors du chargement des produits"
        message: listState.error
        onRetryRequested: listState.reload()
    }

    Loader {
        objectName: "productsBody"
        visible: !listState.hasError
        height: item ? item.implicitHeight : 0
        sourceComponent: root.mobile ? mobileList : table
    }
    Component {
        id: table
        ProductsListTable { pageState: listState }
    }
    Component {
        id: mobileList
        ProductsListMobile { pageState: listState }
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
