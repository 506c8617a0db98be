import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Peppol

// The Peppol box ("/peppol/inbox", "/peppol/outbox"): the header with its actions and the live indicator, the search
// row, the active filters, the two tabs, the key figures, the selection bar, then the error card, the empty state, the
// cards (phone) or the table, and the pagination. The state holds both boxes, the filters, sort, page and selection.
Rectangle {
    id: root

    // The route's arguments: the sent box ("/peppol/outbox") or the received one, and the route's own key.
    property bool outbox: false
    property string componentKey
    property alias outgoing: root.outbox
    readonly property alias pageState: boxState
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property real padding: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8
    property real fadeTime: 310
    property real flash: 0
    readonly property bool filtersActive: boxState.activeFilters > 0 || boxState.search.length > 0

    objectName: "peppolBoxPage"
    color: ZvTheme.pageBg

    PeppolBoxPageState {
        id: boxState
        objectName: "peppolBoxPageState"
        outgoing: root.outgoing
        current: root.visible
        demoData: AppServices.peppolDemoData
        context: AppServices.pageContext
        onReplayRows: fadeClock.restart()
        onRowsFlashed: flashClock.restart()
        onShellRefreshRequested: ShellController.startRefresh()
    }
    // What the Peppol tours drive on the box ("peppol.box"), while it is shown.
    PeppolBoxDemoHandle {
        pageState: boxState
        controller: root.visible && boxState.demoActive ? AppServices.demo : null
    }
    NumberAnimation { id: fadeClock; target: root; property: "fadeTime"; from: 0; to: 310; duration: 310 }
    NumberAnimation { id: flashClock; target: root; property: "flash"; from: 1; to: 0; duration: 1200; easing.type: Easing.InOutQuad }

    function openFilters() {
        ZvOverlays.modal(Qt.resolvedUrl("PeppolFilterPanel.qml"), {
            "title": "Filtres",
            "icon": ZvIcons.solid(0xF0B0),
            "properties": { "pageState": boxState }
        });
    }

    Flickable {
        id: scroller
        objectName: "peppolBoxScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.height + 96
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: root.padding
            y: root.padding
            width: scroller.width - 2 * root.padding
            spacing: 16

            ZvDemoTarget {
                targetId: "peppol.header"
                width: column.width
                height: header.implicitHeight
                ZvPageHeader {
                    id: header
                    objectName: "peppolHeader"
                    width: parent.width
                    title: qsTr("Boîte Peppol")
                    subtitle: qsTr("Documents reçus et envoyés via le réseau Peppol")
                    leading: Component {
                        Rectangle {
                            width: 40
                            height: 40
                            radius: 20
                            color: "transparent"
                            // Drawn from the top left to the bottom right corner.
                            ZvGradientBox {
                                z: -1
                                anchors.fill: parent
                                radius: parent.radius
                                gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                            }
                            ZvPeppolIcon { anchors.centerIn: parent; size: 20; tint: "#FFFFFF" }
                        }
                    }
                    actions: [
                        Component {
                            ZvDemoTarget {
                                targetId: "peppol.settings"
                                width: settingsButton.implicitWidth
                                height: settingsButton.implicitHeight
                                ZvButton {
                                    id: settingsButton
                                    objectName: "peppolSettings"
                                    label: qsTr("Réglages Peppol")
                                    variant: ZvButtonVariant.Gradient
                                    icon: ZvIcons.solid(0xF013)
                                    onClicked: boxState.openSettings()
                                }
                            }
                        },
                        Component {
                            ZvDateRangeButton {
                                objectName: "peppolPeriod"
                                width: 220
                                height: 46
                                controlHeight: 46
                                label: qsTr("Toutes les dates")
                                range: boxState.periodRange
                                presets: [0, 1, 2, 3, 4, 6, 7]
                                onChanged: (range, preset) => boxState.setPeriodRange(range, preset)
                            }
                        }
                    ]
                    bottomComponent: Component {
                        Item {
                            id: toolbar
                            readonly property bool wraps: width < leadingRow.implicitWidth + importAllButton.implicitWidth + 24
                            implicitHeight: wraps && importAllButton.visible ? 36 + 8 + importAllButton.implicitHeight : 36
                            Row {
                                id: leadingRow
                                y: (36 - height) / 2
                                spacing: 12
                                ZvButton {
                                    objectName: "peppolRefresh"
                                    label: qsTr("Rafraîchir")
                                    variant: ZvButtonVariant.Outline
                                    size: ZvButtonSize.Sm
                                    icon: ZvIcons.solid(0xF021)
                                    loading: boxState.loading && boxState.loaded
                                    onClicked: boxState.reload()
                                }
                                Item {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 14
                                    height: 14
                                    // The ripple grows and fades every 1.4 s while the indicator is shown: a step each time it
                                    // has grown by some 0.4 px and faded by 0.05, fast at first and slower as it eases out.
                                    Rectangle {
                                        id: halo
                                        readonly property real v: livePulse.value
                                        anchors.centerIn: parent
                                        width: 8 + 8 * v
                                        height: width
                                        radius: width / 2
                                        color: "#10B981"
                                        opacity: (1 - v) * 0.5
                                        ZvPulse { id: livePulse; objectName: "peppolLivePulse"; period: 1400; resolution: 0.1; easing.type: Easing.OutQuad }
                                    }
                                    Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: "#10B981" }
                                }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Écoute en temps réel"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                            }
                            ZvButton {
                                id: importAllButton
                                objectName: "peppolImportAll"
                                x: toolbar.wraps ? 0 : toolbar.width - width
                                y: toolbar.wraps ? 44 : (36 - height) / 2
                                visible: boxState.isInbox && boxState.pendingCount >= 1
                                label: qsTr("Tout importer ({pending})").replace("{pending}", boxState.pendingCount)
                                variant: ZvButtonVariant.Gradient
                                size: ZvButtonSize.Sm
                                icon: ZvIcons.solid(0xF0ED)
                                onClicked: boxState.importAll()
                            }
                        }
                    }
                }
            }

            ZvDemoTarget {
                targetId: "peppol.search"
                width: column.width
                height: 46
                Row {
                    anchors.fill: parent
                    spacing: 12
                    ZvSearchBar {
                        objectName: "peppolSearch"
                        width: parent.width - filterButton.width - 12
                        height: 46
                        placeholder: qsTr("Rechercher par nom, TVA...")
                        debounce: 400
                        onChanged: (text) => boxState.search = text
                    }
                    ZvFilterButton {
                        id: filterButton
                        objectName: "peppolFilters"
                        width: root.mobile ? implicitWidth : 176
                        height: 46
                        label: root.mobile ? "" : qsTr("Filtres")
                        activeCount: boxState.activeFilters
                        onTapped: root.openFilters()
                    }
                }
            }

            ZvCard {
                objectName: "peppolActiveChips"
                visible: root.filtersActive
                width: column.width
                padding: 12
                Flow {
                    width: parent.width
                    spacing: 8
                    PeppolFilterChip {
                        visible: boxState.statusFilter.length > 0
                        text: boxState.statusFilterLabel
                        fill: "#DBEAFE"; ink: "#1D4ED8"
                        onRemoved: boxState.removeStatusFilter()
                    }
                    PeppolFilterChip {
                        visible: boxState.importFilter !== "all"
                        text: boxState.importFilter === "imported" ? qsTr("Importés uniquement") : qsTr("Non importés uniquement")
                        fill: "#F3E8FF"; ink: "#7E22CE"
                        onRemoved: boxState.removeImportFilter()
                    }
                    PeppolFilterChip {
                        visible: boxState.hasPeriod
                        text: boxState.periodText
                        fill: "#FCE7F3"; ink: "#9D174D"
                        onRemoved: boxState.clearPeriod()
                    }
                    PeppolFilterChip {
                        visible: boxState.search.length > 0
                        text: "\"" + boxState.search + "\""
                        fill: "#F3F4F6"; ink: "#1F2937"
                        removable: false
                    }
                }
            }

            ZvDemoTarget {
                targetId: "peppol.tabs"
                width: tabs.implicitWidth
                height: tabs.implicitHeight
                ZvTabs {
                    id: tabs
                    objectName: "peppolTabs"
                    tabs: [ { label: qsTr("Reçus", "peppol"), count: boxState.inboxCount }, { label: qsTr("Envoyés"), count: boxState.outboxCount } ]
                    selectedIndex: boxState.tab
                    onChanged: (index) => boxState.setTab(index)
                }
            }

            ZvDemoTarget {
                targetId: "peppol.kpis"
                width: column.width
                height: kpis.implicitHeight
                PeppolKpiStrip {
                    id: kpis
                    width: parent.width
                    layoutWidth: root.windowWidth
                    pageState: boxState
                }
            }

            // The key figures whose statistics could not be read read "—"; this says why, with its retry.
            ZvCard {
                objectName: "peppolStatsError"
                visible: boxState.statsError !== "" && !boxState.hasError && !boxState.loading
                width: column.width
                padding: 12
                Item {
                    width: parent.width
                    height: 32
                    Row {
                        anchors.left: parent.left
                        anchors.right: statsRetry.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        ZvIconBox { anchors.verticalCenter: parent.verticalCenter; size: 28; radius: 8; icon: ZvIcons.solid(0xF071); iconSize: 13; iconColor: "#EF4444" }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 36
                            text: boxState.statsError
                            elide: Text.ElideRight
                            textStyle: ZvText.sm(ZvTheme.textPrimary)
                        }
                    }
                    ZvButton {
                        id: statsRetry
                        objectName: "peppolStatsRetry"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: qsTr("Réessayer")
                        variant: ZvButtonVariant.Secondary
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.solid(0xF021)
                        onClicked: boxState.reload()
                    }
                }
            }

            ZvCard {
                objectName: "peppolBulkBar"
                visible: boxState.selectionCount > 0
                width: column.width
                padding: 12
                Item {
                    width: parent.width
                    height: 32
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        ZvIconBox { anchors.verticalCenter: parent.verticalCenter; size: 28; radius: 8; icon: ZvIcons.regular(0xF14A); iconSize: 13 }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: boxState.selectionCount; textStyle: ZvText.sm("#4338CA", 700) }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr(" sélectionné(s)"); textStyle: ZvText.sm(ZvTheme.textPrimary) }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        ZvButton {
                            objectName: "peppolImportSelection"
                            visible: boxState.isInbox && boxState.importableSelected > 0
                            label: qsTr("Importer ({importable})").replace("{importable}", boxState.importableSelected)
                            size: ZvButtonSize.Sm
                            icon: ZvIcons.solid(0xF0ED)
                            onClicked: boxState.importSelection()
                        }
                        ZvButton {
                            label: qsTr("Tout désélectionner")
                            variant: ZvButtonVariant.Ghost
                            size: ZvButtonSize.Sm
                            onClicked: boxState.clearSelection()
                        }
                    }
                }
            }

            ZvCard {
                objectName: "peppolError"
                visible: boxState.hasError
                width: column.width
                ZvEmptyState {
                    width: parent.width
                    icon: ZvIcons.solid(0xF071)
                    iconColor: "#EF4444"
                    title: qsTr("Erreur de chargement")
                    message: boxState.error
                    action: Component {
                        ZvButton {
                            objectName: "peppolRetry"
                            label: qsTr("Réessayer")
                            variant: ZvButtonVariant.Secondary
                            icon: ZvIcons.solid(0xF021)
                            onClicked: boxState.reload()
                        }
                    }
                }
            }

            ZvCard {
                objectName: "peppolEmpty"
                visible: !boxState.hasError && !boxState.loading && boxState.total === 0
                width: column.width
                leftPadding: 24; rightPadding: 24; topPadding: 28; bottomPadding: 28
                Column {
                    width: parent.width
                    spacing: 4
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 48; height: 48; radius: 24
                        color: ZvTheme.surfaceAlt
                        ZvPeppolIcon { anchors.centerIn: parent; size: 22; tint: ZvTheme.textMuted }
                    }
                    Item { width: 1; height: 8 }
                    ZvLabel {
                        objectName: "peppolEmptyTitle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.filtersActive ? qsTr("Aucun document disponible") : boxState.isInbox ? qsTr("Aucun document Peppol reçu") : qsTr("Aucun document Peppol envoyé")
                        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                    }
                    ZvLabel {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.filtersActive ? qsTr("Aucun document ne correspond à vos filtres.") : qsTr("Les nouveaux documents apparaîtront automatiquement ici.")
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
            }

            // The rows as cards on a phone, else in the table: only the one shown is made.
            Loader {
                active: root.mobile
                visible: active && !boxState.hasError && (boxState.loading || boxState.total > 0)
                width: column.width
                sourceComponent: PeppolBoxMobileList {
                    pageState: boxState
                    fadeTime: root.fadeTime
                }
            }
            ZvDemoTarget {
                targetId: "peppol.table"
                visible: !boxState.hasError && !root.mobile && (boxState.loading || boxState.total > 0)
                width: column.width
                height: visible ? table.implicitHeight : 0
                Loader {
                    id: table
                    active: !root.mobile
                    width: parent.width
                    sourceComponent: PeppolBoxTable {
                        pageState: boxState
                        fadeTime: root.fadeTime
                        flash: root.flash
                    }
                }
            }

            ZvCard {
                objectName: "peppolPaginationCard"
                visible: !boxState.hasError && ((!boxState.loading && boxState.perPage < boxState.total) || boxState.page > 1)
                width: column.width
                padding: 0
                ZvPagination {
                    objectName: "peppolPagination"
                    width: parent.width
                    page: boxState.page
                    pageSize: boxState.perPage
                    total: boxState.total
                    pageSizeChoices: boxState.perPageChoices
                    leadingLabel: "Afficher"
                    trailingLabel: "par page"
                    onPageRequested: (page) => boxState.page = page
                    onPageSizeRequested: (size) => boxState.perPage = size
                }
            }
        }
    }

    Rectangle {
        objectName: "peppolBusy"
        anchors.fill: parent
        visible: boxState.busy
        color: "#14000000"
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
        ZvSpinner { anchors.centerIn: parent; size: 32; strokeWidth: 2.5 }
    }
}
