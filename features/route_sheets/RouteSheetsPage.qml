import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.RouteSheets

// The mileage log ("/route-sheets"): header with the period, the export menu, "Véhicules" and "Ajouter"; the
// search, party and period filters; four key figures; the chart; the trips and the linked documents.
ListPageScaffold {
    id: root

    property bool create: false
    property int editId: -1
    readonly property alias pageState: sheetsState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property real contentWidth: width - 2 * inset

    objectName: "routeSheetsPage"
    spacing: 16

    RouteSheetsPageState {
        id: sheetsState
        context: AppServices.pageContext
        create: root.create
        editId: root.editId
    }

    ZvPageHeader {
        width: parent ? parent.width : 0
        title: qsTr("Cahier de Route")
        subtitle: qsTr("Déplacements professionnels")
        icon: ZvIcons.solid(0xF4D7)
        gradient: ZvGradients.linear(["#FF8B5CF6", "#FF6D28D9"], [], Qt.point(-1, -1), Qt.point(1, 1))
        actions: [
            Component {
                ZvDateRangeButton {
                    objectName: "routeSheetsRange"
                    width: 220
                    controlHeight: 46
                    height: 46
                    label: qsTr("Période")
                    range: sheetsState.hasRange ? ZvDates.range(sheetsState.rangeFrom, sheetsState.rangeTo) : ZvDates.noRange()
                    presets: [0, 1, 2, 3, 4, 6, 7]
                    onChanged: (range, preset) => sheetsState.setRange(range.first, range.last)
                }
            },
            Component {
                ZvDropdownMenu {
                    objectName: "routeSheetsExport"
                    menuWidth: 220
                    alignRight: true
                    entries: [
                        ZvMenuItem { label: qsTr("Export CSV"); icon: ZvIcons.solid(0xF6DD); iconColor: "#16A34A"; onTriggered: sheetsState.exportAs("csv") },
                        ZvMenuItem { label: qsTr("Export PDF"); icon: ZvIcons.solid(0xF1C1); iconColor: "#DC2626"; onTriggered: sheetsState.exportAs("pdf") }
                    ]
                    ZvButton {
                        label: qsTr("Exporter")
                        variant: ZvButtonVariant.Secondary
                        icon: ZvIcons.solid(0xF019)
                        trailingIcon: ZvIcons.solid(0xF078)
                        loading: sheetsState.exporting
                    }
                }
            },
            Component {
                ZvButton {
                    objectName: "routeSheetsVehicles"
                    label: qsTr("Véhicules")
                    variant: ZvButtonVariant.Secondary
                    icon: ZvIcons.solid(0xF1B9)
                    onClicked: sheetsState.go("/vehicles")
                }
            },
            Component {
                ZvButton {
                    objectName: "routeSheetsAdd"
                    label: qsTr("Ajouter")
                    variant: ZvButtonVariant.Gradient
                    icon: ZvIcons.solid(0x2B)
                    onClicked: sheetsState.add()
                }
            }
        ]
        bottomComponent: Component {
            Flow {
                width: parent ? parent.width : 0
                spacing: 10
                ZvSearchBar {
                    objectName: "routeSheetsSearch"
                    width: root.mobile ? parent.width : Math.min(380, parent.width)
                    height: 40
                    placeholder: qsTr("Rechercher...")
                    debounce: 300
                    onChanged: (text) => sheetsState.setSearch(text)
                }
                ZvSelect {
                    objectName: "routeSheetsParty"
                    width: root.mobile ? parent.width : 250
                    items: sheetsState.partyOptions
                    value: sheetsState.partyKey.length > 0 ? sheetsState.partyKey : null
                    placeholder: qsTr("Tous les contacts")
                    searchable: true
                    searchPlaceholder: qsTr("Rechercher...")
                    emptyText: qsTr("Aucun résultat")
                    clearable: true
                    enabled: sheetsState.partyOptions.length > 0
                    compact: true
                    onChanged: (value) => sheetsState.setPartyKey(value === null || value === undefined ? "" : value)
                }
                Flickable {
                    width: root.mobile ? parent.width : Math.min(parent.width, chips.implicitWidth)
                    height: chips.implicitHeight
                    contentWidth: chips.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ZvChipGroup {
                        id: chips
                        objectName: "routeSheetsPeriods"
                        options: [{ "value": 0, "label": qsTr("Toutes périodes"), "icon": ZvIcons.solid(0xF133) }, { "value": 1, "label": qsTr("Ce mois") },
                            { "value": 2, "label": qsTr("Mois précédent") }, { "value": 3, "label": qsTr("Cette année") }]
                        selected: sheetsState.period === 4 ? -1 : sheetsState.period
                        onChanged: (value) => sheetsState.setPeriod(value)
                    }
                }
            }
        }
    }

    Grid {
        id: kpis
        objectName: "routeSheetsKpis"
        readonly property int perRow: root.contentWidth >= 980 ? 4 : root.contentWidth >= 640 ? 2 : 1
        readonly property real cardWidth: (width - 24 * (perRow - 1)) / perRow
        width: parent ? parent.width : 0
        columns: perRow
        spacing: 24
        Repeater {
            model: sheetsState.loading ? 4 : 0
            ZvKpiSkeleton { width: kpis.cardWidth }
        }
        // Each card enters once the figures are there, 40 ms after the one before it.
        Loader {
            active: !sheetsState.loading
            visible: active
            width: kpis.cardWidth
            sourceComponent: ZvReveal {
                delay: 0
                duration: 260
                offset: 8
                width: kpis.cardWidth
                ZvKpiCard {
                    objectName: "routeSheetsKpiDistance"
                    width: kpis.cardWidth
                    icon: ZvIcons.solid(0xF018)
                    label: qsTr("Total kilomètres")
                    subtitle: sheetsState.distanceSubtitle
                    valueText: sheetsState.wholeText(sheetsState.totalDistance)
                    // Not read after a failed load: "—", never 0 nor the figures of before.
                    numericValue: sheetsState.hasError ? null : sheetsState.totalDistance
                    formatter: (v) => sheetsState.wholeText(v)
                }
            }
        }
        // Each card enters once the figures are there, 40 ms after the one before it.
        Loader {
            active: !sheetsState.loading
            visible: active
            width: kpis.cardWidth
            sourceComponent: ZvReveal {
                delay: 40
                duration: 260
                offset: 8
                width: kpis.cardWidth
                ZvKpiCard {
                    objectName: "routeSheetsKpiTrips"
                    width: kpis.cardWidth
                    icon: ZvIcons.solid(0xF1B9)
                    label: qsTr("Trajets ce mois")
                    subtitle: sheetsState.tripsSubtitle
                    valueText: Ops.integer(sheetsState.tripsThisMonth)
                    numericValue: sheetsState.hasError || !sheetsState.tripsRead ? null : sheetsState.tripsThisMonth
                    formatter: (v) => Ops.integer(v)
                }
            }
        }
        // Each card enters once the figures are there, 40 ms after the one before it.
        Loader {
            active: !sheetsState.loading
            visible: active
            width: kpis.cardWidth
            sourceComponent: ZvReveal {
                delay: 80
                duration: 260
                offset: 8
                width: kpis.cardWidth
                ZvKpiCard {
                    objectName: "routeSheetsKpiCost"
                    width: kpis.cardWidth
                    icon: ZvIcons.solid(0xF153)
                    label: qsTr("Coût estimé")
                    subtitle: sheetsState.rateLabel
                    valueText: sheetsState.wholeAmountText(sheetsState.totalAllowance)
                    numericValue: sheetsState.hasError || !sheetsState.rateRead ? null : sheetsState.totalAllowance
                    formatter: (v) => sheetsState.wholeAmountText(v)
                }
            }
        }
        // Each card enters once the figures are there, 40 ms after the one before it.
        Loader {
            active: !sheetsState.loading
            visible: active
            width: kpis.cardWidth
            sourceComponent: ZvReveal {
                delay: 120
                duration: 260
                offset: 8
                width: kpis.cardWidth
                ZvKpiCard {
                    objectName: "routeSheetsKpiDocuments"
                    width: kpis.cardWidth
                    icon: ZvIcons.solid(0xF15B)
                    label: qsTr("Documents liés")
                    subtitle: sheetsState.documentsSubtitle
                    valueText: sheetsState.fmtKmText(sheetsState.documentsDistance)
                    numericValue: sheetsState.hasError ? null : sheetsState.documentsDistance
                    formatter: (v) => sheetsState.fmtKmText(v)
                }
            }
        }
    }

    // Its curve is of the trips read: none after a failed load (the error card says why), never "no trip".
    RouteSheetsChartCard {
        visible: !sheetsState.hasError
        width: parent ? parent.width : 0
        pageState: sheetsState
        mobile: root.mobile
    }

    ZvCard {
        objectName: "routeSheetsTrips"
        visible: !sheetsState.hasError
        width: parent ? parent.width : 0
        title: qsTr("Liste des déplacements")
        icon: ZvIcons.solid(0xF1B9)
        padding: 0
        trailing: Component {
            Item {
                implicitWidth: sheetsState.loading ? 70 : tripsCount.implicitWidth
                implicitHeight: Math.max(12, tripsCount.implicitHeight)
                ZvSkeleton { visible: sheetsState.loading; width: 70; height: 12; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    id: tripsCount
                    objectName: "routeSheetsTripsCount"
                    visible: !sheetsState.loading
                    anchors.verticalCenter: parent.verticalCenter
                    text: sheetsState.tripsCountText
                    color: ZvTheme.textMuted
                    font.pixelSize: 12
                }
            }
        }
        Column {
            width: parent.width
            ZvDataTable {
                id: tripsTable
                objectName: "routeSheetsTripsTable"
                width: parent.width
                rows: sheetsState.trips
                rowKey: (row) => row.id
                selectable: false
                loading: sheetsState.loading
                skeletonRows: 5
                rowHeight: 68
                headerHeight: 40
                minTableWidth: root.mobile ? 860 : 920
                actionsLabel: qsTr("Actions")
                actionsWidth: 120
                actionsAlwaysVisible: true
                emptyState: Component {
                    ZvEmptyState {
                        objectName: "routeSheetsEmpty"
                        icon: ZvIcons.solid(0xF4D7)
                        title: qsTr("Aucun trajet enregistré")
                        message: sheetsState.emptyMessage
                        action: Component {
                            ZvButton {
                                objectName: "routeSheetsEmptyAdd"
                                label: qsTr("Ajouter")
                                variant: ZvButtonVariant.Gradient
                                icon: ZvIcons.solid(0x2B)
                                onClicked: sheetsState.add()
                            }
                        }
                    }
                }
                footer: sheetsState.tripsTotal >= 1 ? tripsPagination : null
                rowActions: Component {
                    Row {
                        spacing: 2
                        ZvIconButton { objectName: "routeSheetsEdit"; icon: ZvIcons.solid(0xF304); size: 32; tooltip: qsTr("Modifier"); onClicked: sheetsState.edit(row.id) }
                        ZvIconButton { objectName: "routeSheetsCopy"; icon: ZvIcons.regular(0xF0C5); size: 32; tooltip: qsTr("Dupliquer"); onClicked: sheetsState.duplicate(row.id) }
                        ZvIconButton {
                            objectName: "routeSheetsDelete"
                            icon: ZvIcons.solid(0xF1F8)
                            size: 32
                            tooltip: qsTr("Supprimer")
                            hoverIconColor: "#DC2626"
                            onClicked: sheetsState.remove(row.id)
                        }
                    }
                }
                columns: [dateColumn, partyColumn, descriptionColumn, distanceColumn, costColumn]

                readonly property ZvColumn dateColumn: ZvColumn {
                    label: qsTr("Date"); width: 112
                    cell: Component {
                        OpsRevealCell {
                            revealKey: sheetsState.dataVersion
                            revealIndex: rowIndex
                            content: Component {
                                Column {
                                    spacing: 2
                                    Row {
                                        spacing: 6
                                        ZvIcon { icon: ZvIcons.regular(0xF133); size: 11; anchors.verticalCenter: parent.verticalCenter }
                                        ZvCellText { text: Ops.dateSlash(row.date) }
                                    }
                                    ZvCellText { visible: row.documentNumber.length > 0; text: row.documentNumber; textFormat: Text.PlainText; color: "#6366F1"; font.pixelSize: 11 }
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn partyColumn: ZvColumn {
                    label: qsTr("Client / Fournisseur"); flex: 3; minWidth: 250
                    cell: Component {
                        OpsRevealCell {
                            revealKey: sheetsState.dataVersion
                            revealIndex: rowIndex
                            content: Component {
                                RoutePartyCell {
                                    width: parent ? parent.width : 240
                                    party: row.party
                                    hasParty: row.hasParty
                                    customer: row.hasCustomerId || (row.hasParty && row.party.isCustomer)
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn descriptionColumn: ZvColumn {
                    label: qsTr("Description"); flex: 2; minWidth: 170
                    cell: Component {
                        OpsRevealCell {
                            revealKey: sheetsState.dataVersion
                            revealIndex: rowIndex
                            content: Component {
                                Column {
                                    width: parent ? parent.width : 0
                                    ZvCellText {
                                        width: parent.width
                                        text: row.description.length > 0 ? row.description : "—"
                                        textFormat: Text.PlainText; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
                                    }
                                    ZvCellText {
                                        visible: row.note.length > 0
                                        width: parent.width
                                        text: row.note
                                        textFormat: Text.PlainText; maximumLineCount: 1; elide: Text.ElideRight; color: ZvTheme.textMuted; font.pixelSize: 11
                                    }
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn distanceColumn: ZvColumn {
                    label: qsTr("Distance"); width: 110; numeric: true
                    cell: Component {
                        OpsRevealCell {
                            revealKey: sheetsState.dataVersion
                            revealIndex: rowIndex
                            content: Component {
                                Row {
                                    spacing: 0
                                    ZvCellText { text: sheetsState.kmText(row.distanceKm); font.weight: Font.Bold }
                                    ZvCellText { text: qsTr(" km"); color: ZvTheme.textMuted; font.pixelSize: 11; anchors.baseline: parent.children[0].baseline }
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn costColumn: ZvColumn {
                    label: qsTr("Coût"); width: 110; numeric: true
                    cell: Component {
                        OpsRevealCell {
                            revealKey: sheetsState.dataVersion
                            revealIndex: rowIndex
                            content: Component {
                                ZvCellText { text: sheetsState.amountText(row.distanceKm) }
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: tripsPagination
        ZvPagination {
            objectName: "routeSheetsTripsPagination"
            width: tripsTable.width
            page: sheetsState.page
            pageSize: sheetsState.tripsPerPage
            total: sheetsState.tripsTotal
            pageSizeChoices: sheetsState.perPageChoices
            leadingLabel: qsTr("Afficher")
            trailingLabel: qsTr("par page")
            onPageRequested: (page) => sheetsState.page = page
            onPageSizeRequested: (size) => sheetsState.perPage = size
        }
    }

    ZvCard {
        objectName: "routeSheetsDocuments"
        visible: !sheetsState.hasError && sheetsState.documentsTotal > 0
        width: parent ? parent.width : 0
        title: qsTr("Documents liés")
        subtitle: qsTr("Documents dont le déplacement est comptabilisé dans le cahier de route")
        padding: 0
        leading: Component {
            ZvIconBox {
                icon: ZvIcons.solid(0xF15B)
                size: 32
                iconSize: 14
                radius: 10
                backgroundColor: ZvTheme.isDark ? "#33F59E0B" : "#FFFEF3C7"
                iconColor: ZvTheme.isDark ? "#FFFBBF24" : "#FFD97706"
            }
        }
        trailing: Component {
            ZvBadge {
                objectName: "routeSheetsDocumentsDistance"
                text: sheetsState.fmtKmText(sheetsState.documentsDistance)
                variant: ZvBadgeVariant.Warning
            }
        }
        Column {
            width: parent.width
            ZvDataTable {
                id: documentsTable
                objectName: "routeSheetsDocumentsTable"
                width: parent.width
                rows: sheetsState.documents
                rowKey: (row) => row.id
                selectable: false
                loading: sheetsState.busy && sheetsState.documents.count === 0
                skeletonRows: 6
                rowHeight: 64
                headerHeight: 40
                minTableWidth: root.mobile ? 760 : 820
                onRowTapped: (row, index) => sheetsState.openDocument(row.id)
                emptyState: Component { ZvEmptyState { compact: true; title: qsTr("Aucun document lié.") } }
                footer: sheetsState.showDocumentsPagination ? documentsPagination : null
                columns: [documentColumn, documentPartyColumn, documentDistanceColumn, documentCostColumn]

                readonly property ZvColumn documentColumn: ZvColumn {
                    label: qsTr("Document"); flex: 2; minWidth: 200
                    cell: Component {
                        OpsRevealCell {
                            revealKey: sheetsState.dataVersion
                            revealIndex: rowIndex
                            content: Component {
                                Column {
                                    spacing: 2
                                    ZvLink {
                                        label: row.title.length > 0 ? row.title : "#" + row.id
                                        fontSize: 13
                                        onClicked: sheetsState.openDocument(row.id)
                                    }
                                    ZvCellText { text: Ops.dateSlash(row.date); color: ZvTheme.textMuted; font.pixelSize: 11 }
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn documentPartyColumn: ZvColumn {
                    label: qsTr("Client / Fournisseur"); flex: 3; minWidth: 240
                    cell: Component {
                        OpsRevealCell {
                            revealKey: sheetsState.dataVersion
                            revealIndex: rowIndex
                            content: Component {
                                RoutePartyCell {
                                    width: parent ? parent.width : 240
                                    compact: true
                                    party: row.party
                                    hasParty: row.hasParty
                                    customer: !row.hasParty || row.party.isCustomer
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn documentDistanceColumn: ZvColumn {
                    label: qsTr("Distance"); width: 110; numeric: true
                    cell: Component {
                        OpsRevealCell {
                            revealKey: sheetsState.dataVersion
                            revealIndex: rowIndex
                            content: Component {
                                Row {
                                    ZvCellText { text: sheetsState.kmText(row.distanceKm); font.weight: Font.Bold }
                                    ZvCellText { text: qsTr(" km"); color: ZvTheme.textMuted; font.pixelSize: 11 }
                                }

                            }
                        }
                    }
                }
                readonly property ZvColumn documentCostColumn: ZvColumn {
                    label: qsTr("Coût"); width: 110; numeric: true
                    cell: Component {
                        OpsRevealCell {
                            revealKey: sheetsState.dataVersion
                            revealIndex: rowIndex
                            content: Component {
                                ZvCellText { text: sheetsState.amountText(row.distanceKm) }
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: documentsPagination
        ZvPagination {
            width: documentsTable.width
            page: sheetsState.documentsPage
            pageSize: sheetsState.documentsPerPage
            total: sheetsState.documentsTotal
            pageSizeChoices: sheetsState.perPageChoices
            leadingLabel: qsTr("Afficher")
            trailingLabel: qsTr("par page")
            onPageRequested: (page) => sheetsState.setDocumentsPage(page)
        }
    }

    ZvCard {
        objectName: "routeSheetsError"
        visible: sheetsState.hasError
        width: parent ? parent.width : 0
        OpsErrorState {
            width: parent.width
            message: sheetsState.error
            onRetryRequested: sheetsState.retry()
        }
    }
}
