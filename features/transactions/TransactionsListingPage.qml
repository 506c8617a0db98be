import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Transactions

// The transactions listing ("/transactions/listing"): the header with the treasury, "Ajouter", "Exporter" and the
// period, the source tabs, four KPI cards, the search and the advanced filters, then the table or the error card.
ListPageScaffold {
    id: root

    readonly property alias pageState: st
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property bool wideTreasury: windowWidth >= 1536
    property ZvOverlayRequest treasuryPopover: null

    // The treasury badges stacked in a popover under the anchor (the header without one); a badge's tap closes it
    // and goes to the bank synchronisation.
    function openTreasury(anchor) {
        if (!root.treasuryPopover)
            root.treasuryPopover = ZvOverlays.popover(anchor || header, stackedBadges, { width: 288, alignRight: true, gap: 6 })
    }

    Connections {
        target: root.treasuryPopover
        function onCompleted() { root.treasuryPopover = null }
    }

    Component {
        id: stackedBadges
        ZvPopoverPanel {
            id: treasuryPanel
            objectName: "transactionsTreasuryPopover"
            padding: 12
            radius: 16
            TreasuryBadges {
                width: treasuryPanel.contentWidth
                stacked: true
                badges: st.treasuryBadges
                onAccountTapped: {
                    if (root.treasuryPopover)
                        root.treasuryPopover.dismiss()
                    st.go("/bank-sync")
                }
            }
        }
    }

    objectName: "transactionsListingPage"
    spacing: 16

    TransactionsListingPageState {
        id: st
        context: AppServices.pageContext
    }

    ZvDemoTarget {
        targetId: "transactions.header"
        width: parent ? parent.width : 0
        height: header.implicitHeight
        ZvPageHeader {
            id: header
            width: parent.width
            title: qsTr("Transactions")
            subtitle: qsTr("Gérez et consultez toutes vos transactions")
            icon: ZvIcons.solid(0xF362)
            actions: [
                Component {
                    // From 1536 px the badges in a row; narrower the "Trésorerie" pill, whose tap shows them stacked.
                    Item {
                        implicitWidth: root.wideTreasury ? badges.implicitWidth : pill.implicitWidth
                        implicitHeight: root.wideTreasury ? badges.implicitHeight : pill.implicitHeight
                        TreasuryBadges {
                            id: badges
                            objectName: "transactionsTreasuryBadges"
                            visible: root.wideTreasury
                            width: implicitWidth
                            badges: st.treasuryBadges
                            onAccountTapped: st.go("/bank-sync")
                        }
                        OpsGradientStatPill {
                            id: pill
                            objectName: "transactionsTreasury"
                            visible: !root.wideTreasury
                            label: qsTr("Trésorerie")
                            // Not read after a failed load: "—", never the bank's balance alone nor a total of before.
                            value: st.hasError ? null : st.treasury
                            format: (v) => Ops.money(v)
                            onTapped: root.openTreasury(pill)
                        }
                    }
                },
                Component {
                    ZvDemoTarget {
                        targetId: "transactions.add"
                        implicitWidth: addButton.implicitWidth
                        implicitHeight: addButton.implicitHeight
                        ZvButton {
                            id: addButton
                            objectName: "transactionsAdd"
                            variant: ZvButtonVariant.Gradient
                            label: qsTr("Ajouter")
                            icon: ZvIcons.solid(0x2B)
                            onClicked: st.add()
                        }
                    }
                },
                Component {
                    ZvDropdownMenu {
                        id: exportMenu
                        objectName: "transactionsExport"
                        menuWidth: 220
                        entries: [
                            ZvMenuItem { label: qsTr("CSV (.csv)"); icon: ZvIcons.solid(0xF6DD); iconColor: "#16A34A"; onTriggered: st.exportCsv() },
                            ZvMenuItem { label: qsTr("PDF par e-mail"); icon: ZvIcons.regular(0xF1C1); iconColor: "#DC2626"; onTriggered: st.exportPdf() }
                        ]
                        ZvButton {
                            label: qsTr("Exporter")
                            variant: ZvButtonVariant.Secondary
                            icon: ZvIcons.solid(0xF019)
                            trailingIcon: ZvIcons.solid(0xF107)
                            loading: st.exporting
                            onClicked: exportMenu.open()
                        }
                    }
                },
                Component {
                    ZvDateRangeButton {
                        objectName: "transactionsPeriod"
                        width: 220
                        controlHeight: 46
                        height: 46
                        label: qsTr("Période")
                        range: st.hasPeriod ? ZvDates.range(st.periodFrom, st.periodTo) : ZvDates.noRange()
                        presets: [0, 1, 2, 3, 4, 6, 7]
                        onChanged: (range, preset) => st.setPeriod(range.first, range.last)
                    }
                }
            ]
            bottomComponent: Component {
                ZvDemoTarget {
                    targetId: "transactions.tabs"
                    implicitWidth: parent ? parent.width : tabs.implicitWidth
                    implicitHeight: tabs.implicitHeight
                    Flickable {
                        width: parent.width
                        height: tabs.implicitHeight
                        contentWidth: tabs.implicitWidth
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        ZvTabs {
                            id: tabs
                            objectName: "transactionsTabs"
                            size: ZvTabsSize.Md
                            tabs: [{ label: qsTr("Toutes les sources"), icon: ZvIcons.regular(0xF07C) }, { label: qsTr("Interne"), icon: ZvIcons.solid(0xF304) },
                                { label: qsTr("Sync bancaire"), icon: ZvIcons.solid(0xF19C) }, { label: qsTr("Stripe"), icon: ZvIcons.brands(0xF429) },
                                { label: qsTr("Mollie"), icon: ZvIcons.regular(0xF09D) }]
                            selectedIndex: st.tabIndex
                            onChanged: (index) => st.selectTab(index)
                        }
                    }
                }
            }
        }
    }

    // Four columns from 980 px, two from 640 px, else one; 24 px between cards.
    ZvDemoTarget {
        id: kpiArea
        targetId: "transactions.kpis"
        readonly property int columns: width >= 980 ? 4 : (width >= 640 ? 2 : 1)
        readonly property real cardWidth: (width - 24 * (columns - 1)) / columns
        width: parent ? parent.width : 0
        height: kpis.implicitHeight
        Flow {
            id: kpis
            objectName: "transactionsKpis"
            width: parent.width
            spacing: 24
            Repeater {
                // Shown once the first load has answered; not read after a failed load: "—", never 0 nor the figures of before.
                model: st.hasResult || st.hasError ? [
                    { label: qsTr("Montant total"), subtitle: qsTr("Résultats filtrés"), value: Ops.money(st.totalAmount), icon: ZvIcons.solid(0xF153) },
                    { label: qsTr("Transactions"), subtitle: qsTr("Résultats filtrés"), value: Ops.integer(st.total), icon: ZvIcons.solid(0xF362) },
                    { label: qsTr("Interne"), subtitle: qsTr("Saisies manuelles"), value: Ops.integer(st.internalCount), icon: ZvIcons.solid(0xF304) },
                    { label: qsTr("Sync bancaire"), subtitle: qsTr("Synchronisées de la banque"), value: Ops.integer(st.bankCount), icon: ZvIcons.solid(0xF19C) }
                ] : []
                ZvReveal {
                    id: kpi
                    required property var modelData
                    required property int index
                    width: kpiArea.cardWidth
                    height: card.implicitHeight
                    delay: 40 * index
                    duration: 260
                    offset: 8
                    ZvKpiCard {
                        id: card
                        objectName: "transactionsKpi" + kpi.index
                        width: kpi.width
                        icon: kpi.modelData.icon
                        label: kpi.modelData.label
                        subtitle: kpi.modelData.subtitle
                        valueText: kpi.modelData.value
                        numericValue: st.hasResult && !st.hasError ? undefined : null
                    }
                }
            }
            Repeater {
                model: st.hasResult || st.hasError ? 0 : 4
                ZvSkeleton {
                    objectName: "transactionsKpiSkeleton"
                    width: kpiArea.cardWidth
                    height: 112
                    radius: 16
                }
            }
        }
    }

    Row {
        width: parent ? parent.width : 0
        spacing: 14
        ZvDemoTarget {
            targetId: "transactions.search"
            width: parent.width - filterTarget.width - 14
            height: 46
            ZvSearchBar {
                objectName: "transactionsSearch"
                anchors.fill: parent
                placeholder: qsTr("Rechercher par document, fournisseur, motif, montant...")
                debounce: 300
                onChanged: (text) => st.setSearch(text)
            }
        }
        ZvDemoTarget {
            id: filterTarget
            targetId: "transactions.filters"
            width: root.mobile ? filterButton.implicitWidth : 176
            height: 46
            ZvFilterButton {
                id: filterButton
                objectName: "transactionsFilters"
                anchors.fill: parent
                activeCount: st.activeFilterCount
                onTapped: st.openFilters()
            }
        }
    }

    ZvCard {
        objectName: "transactionsError"
        visible: st.hasError
        width: parent ? parent.width : 0
        OpsErrorState {
            width: parent.width
            message: st.error
            onRetryRequested: st.retry()
        }
    }

    ZvDemoTarget {
        targetId: "transactions.table"
        visible: !st.hasError
        width: parent ? parent.width : 0
        height: visible ? tableColumn.implicitHeight : 0
        Column {
            id: tableColumn
            width: parent.width
            spacing: 24
            ZvDataTable {
                id: table
                objectName: "transactionsTable"
                width: parent.width
                rows: st.rows
                rowKey: (row) => row.id
                selectable: false
                card: true
                rowHeight: 49
                minTableWidth: 1100
                headerHeight: 40
                loading: st.loading && !st.hasResult
                skeletonRows: 6
                sort: st.sort
                onSortRequested: (sort) => st.sortBy(sort.key, sort.ascending)
                rowColor: (row) => row.tint === "amber" ? (ZvTheme.isDark ? "#14FFFBEB" : "#99FFFBEB") : (row.tint === "blue" ? (ZvTheme.isDark ? "#0DEFF6FF" : "#4DEFF6FF") : "transparent")
                columns: [
                    ZvColumn {
                        label: qsTr("Date"); width: 100; sortable: true; sortKey: "date"
                        cell: Component {
                            OpsRevealCell {
                                revealKey: st.dataVersion
                                revealIndex: row.position
                                content: Component {
                                    Column {
                                        ZvLabel { text: row.dateText; textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 500) }
                                        ZvLabel { text: row.timeText; textStyle: ZvText.sans(ZvTheme.textMuted, 10, 400) }
                                    }
                                }
                            }
                        }
                    },
                    ZvColumn {
                        label: qsTr("Montant"); width: 120; sortable: true; sortKey: "amount"
                        cell: Component {
                            OpsRevealCell {
                                revealKey: st.dataVersion
                                revealIndex: row.position
                                content: Component {
                                    ZvLabel {
                                        objectName: "transactionAmount"
                                        text: row.amountText
                                        textStyle: ZvText.sans(row.negative ? "#FFDC2626" : ZvTheme.textPrimary, 13, 600)
                                    }
                                }
                            }
                        }
                    },
                    ZvColumn {
                        label: qsTr("Type de paiement"); width: 210
                        cell: Component {
                            OpsRevealCell {
                                revealKey: st.dataVersion
                                revealIndex: row.position
                                content: Component { PaymentTypeCell { cell: row.paymentCell } }
                            }
                        }
                    },
                    ZvColumn {
                        label: qsTr("Pièce jointe"); flex: 3; minWidth: 240
                        cell: Component {
                            OpsRevealCell {
                                revealKey: st.dataVersion
                                revealIndex: row.position
                                content: Component {
                                    // The wrapper reads the table's row: inside the cell, "row" is the cell's own property.
                                    Item {
                                        id: pieceWrap
                                        readonly property var tableRow: row
                                        width: parent ? parent.width : 240
                                        implicitHeight: piece.implicitHeight
                                        AttachmentCell { id: piece; row: pieceWrap.tableRow; pageState: st }
                                    }
                                }
                            }
                        }
                    },
                    ZvColumn {
                        label: qsTr("Contact"); flex: 2; minWidth: 170
                        cell: Component {
                            OpsRevealCell {
                                revealKey: st.dataVersion
                                revealIndex: row.position
                                content: Component {
                                    Item {
                                        objectName: "transactionContact"
                                        width: parent ? parent.width : 170
                                        implicitHeight: 28
                                        ZvLabel {
                                            visible: row.contactName === ""
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: "-"
                                            textStyle: ZvText.sans(ZvTheme.textMuted, 12, 400)
                                        }
                                        Row {
                                            visible: row.contactName !== ""
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: parent.width
                                            spacing: 8
                                            ZvAvatar { size: 28; name: row.contactName; initials: row.contactInitials; imageUrl: row.contactLogo }
                                            ZvLabel {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: parent.width - 36
                                                text: row.contactName
                                                elide: Text.ElideRight
                                                font.underline: contactHover.hovered && row.docPath !== ""
                                                textStyle: ZvText.sans(contactHover.hovered && row.docPath !== "" ? "#FF4F46E5" : ZvTheme.textPrimary, 12, 500)
                                            }
                                        }
                                        ZvHover {
                                            id: contactHover
                                            anchors.fill: parent
                                            enabled: row.docPath !== ""
                                            onTapped: st.go(row.docPath)
                                        }
                                    }
                                }
                            }
                        }
                    },
                    ZvColumn {
                        label: qsTr("Source"); width: 72
                        cell: Component {
                            OpsRevealCell {
                                revealKey: st.dataVersion
                                revealIndex: row.position
                                content: Component {
                                    Item {
                                        width: parent ? parent.width : 72
                                        implicitWidth: 28
                                        implicitHeight: 28
                                        SourceBadge { badge: row.sourceBadge }
                                    }
                                }
                            }
                        }
                    }
                ]
                actionsLabel: qsTr("Actions")
                actionsWidth: 150
                actionsAlwaysVisible: true
                rowActions: Component {
                    Row {
                        spacing: 2
                        ZvIconButton {
                            objectName: "transactionPreview"
                            visible: row.previewId !== undefined && row.previewId !== null
                            size: 28; iconSize: 12
                            icon: ZvIcons.regular(0xF06E)
                            iconColor: ZvTheme.textMuted
                            hoverIconColor: "#FF4F46E5"
                            tooltip: qsTr("Voir le document")
                            onClicked: st.previewDocument(row.previewId)
                        }
                        ZvIconButton {
                            objectName: "transactionLink"
                            visible: row.canLink
                            size: 28; iconSize: 12
                            icon: ZvIcons.solid(0xF0C6)
                            iconColor: ZvTheme.textMuted
                            hoverIconColor: "#FF0D9488"
                            tooltip: qsTr("Lier une pièce (document, crédit, compensation)")
                            onClicked: st.linkPiece(row.id)
                        }
                        ZvIconButton {
                            objectName: "transactionReason"
                            visible: row.reason !== ""
                            size: 28; iconSize: 12
                            icon: ZvIcons.regular(0xF075)
                            iconColor: ZvTheme.textMuted
                            hoverIconColor: "#FFD97706"
                            Accessible.name: qsTr("Motif")
                            onClicked: st.showDetail(row.id)
                            // The reason on a white card, headed "Motif" in amber.
                            ZvTooltip {
                                objectName: "transactionReasonCard"
                                title: qsTr("Motif")
                                titleColor: "#FFD97706"
                                card: true
                                text: row.reason
                            }
                        }
                        ZvIconButton {
                            objectName: "transactionNote"
                            size: 28; iconSize: 12
                            icon: row.note !== "" ? ZvIcons.solid(0xF249) : ZvIcons.regular(0xF249)
                            iconColor: row.note !== "" ? "#FF4F46E5" : ZvTheme.textMuted
                            hoverIconColor: "#FF4F46E5"
                            tooltip: row.noteTooltip
                            onClicked: st.editNote(row.id)
                        }
                        ZvIconButton {
                            objectName: "transactionDelete"
                            visible: row.canDelete
                            size: 28; iconSize: 12
                            icon: ZvIcons.solid(0xF1F8)
                            iconColor: ZvTheme.textMuted
                            hoverIconColor: "#FFEF4444"
                            tooltip: qsTr("Supprimer")
                            onClicked: st.deleteRow(row.id)
                        }
                    }
                }
                emptyState: Component {
                    ZvEmptyState {
                        objectName: "transactionsEmpty"
                        compact: true
                        icon: ZvIcons.solid(0xF362)
                        title: qsTr("Aucune transaction trouvée.")
                        message: qsTr("Essayez d'autres filtres ou une autre recherche.")
                    }
                }
            }
            ZvCard {
                objectName: "transactionsPagination"
                visible: st.total >= 1
                width: parent.width
                ZvPagination {
                    width: parent.width
                    page: st.page
                    pageSize: st.perPage
                    total: st.total
                    pageSizeChoices: st.perPageChoices
                    leadingLabel: qsTr("Afficher")
                    trailingLabel: qsTr("par page")
                    onPageRequested: (page) => st.page = page
                    onPageSizeRequested: (size) => st.perPage = size
                }
            }
        }
    }
}
