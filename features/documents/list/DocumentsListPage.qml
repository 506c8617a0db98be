import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The list of the documents of one type ("/documents/<slug>"): the header with the selection's
// actions, the key figures, the search row, the chips and tabs, then the table (or the cards on a
// phone) or the error card, and the pagination bar. The state holds the rows, the filters, the
// sort, the page and the selection; this view binds to it and hands user input back.
//
// Slots for the pieces of the filters and actions (each a Loader; set its `source` or
// `sourceComponent`, and the loaded item receives `page` and `pageState` when it declares them):
//   "documentsSearchSlot"      the search row, above the chips
//   "documentsChipsSlot"       the chips, source tabs and the trash and unsubmitted toggles
//   "documentsTrashSlot"       the body in the trash view (replaces the table and the cards)
//   "documentsBulkActionsSlot" the bulk operations: the header's menu calls its item's
//                              run(name, rows) with name one of "submit", "download", "zipXml",
//                              "exportXls", "sendEmail", "delete", "restore", "forceDelete";
//                              the header's "Scanner" calls its item's scan()
//   "documentsExportSlot"      the export by period: the header's button calls its item's open()
//   "documentsFilterModalSlot" the filter modal (an overlay: its item may open itself on demand)
Rectangle {
    id: root

    property string typeSlug: "invoices"
    readonly property alias pageState: listState

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property real padding: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8
    // The rows' fade-in clock: 0 to 310 ms, replayed after each load, local change and page change.
    property real fadeTime: 310

    // The entries of a row's options menu: a function (row, owner) → list of ZvMenuEntry.
    property var rowMenuEntries: (row, owner) => rowMenu.rowEntries(row, owner)

    objectName: "documentsListPage"
    color: ZvTheme.pageBg

    DocumentsListPageState {
        id: listState
        objectName: "documentsListPageState"
        context: AppServices.pageContext
        shopKey: ShellController.shop ? ShellController.shop.currentShopId : null
        typeSlug: root.typeSlug
        onRowsReplayed: fadeClock.restart()
    }

    // What the guided tours drive on this list ("documents.list"), while it is shown.
    DocumentsListDemoHandle {
        pageState: listState
        controller: root.visible ? AppServices.demo : null
    }

    NumberAnimation {
        id: fadeClock
        target: root
        property: "fadeTime"
        from: 0
        to: 310
        duration: 310
    }

    // What a row's button or badge asked ("review", "email", "preview", "download", "submit", "peppol"): the review
    // drawer and the preview are the list's own, the other buttons run through the rows' menu.
    function runRowAction(name, row) {
        if (name === "review")
            listState.openReview(row.documentId);
        else if (name === "preview")
            listState.preview(row.documentId, rowPreviewFallback);
        else
            rowMenu.runRow(name, row);
    }
    // What the preview shows of a row when its PDF cannot be displayed.
    Component {
        id: rowPreviewFallback
        DocumentsRowPreviewFallback { }
    }
    // The rows' options menus and their buttons' actions; a change reloads the list silently.
    DocumentActionsMenu {
        id: rowMenu
        objectName: "documentsRowMenu"
        context: AppServices.pageContext
        typeSlug: root.typeSlug
        peppolLeading: Component { ZvPeppolIcon { size: 14; tint: "#4F46E5" } }
        peppolLeadingMuted: Component { ZvPeppolIcon { size: 14; tint: "#9CA3AF" } }
        onDocumentChanged: listState.refresh()
    }
    function runBulk(name) {
        const actions = bulkSlot.item;
        if (actions && typeof actions.run === "function")
            actions.run(name, listState.selectedRows());
    }
    function passPage(item) {
        if (!item)
            return;
        if ("page" in item)
            item.page = root;
        if ("pageState" in item)
            item.pageState = listState;
    }

    Flickable {
        id: scroller
        objectName: "documentsListScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.height + (root.mobile ? 96 : 24)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: root.padding
            y: root.padding
            width: scroller.width - 2 * root.padding
            spacing: 0

            DocumentsListHeader {
                id: header
                width: column.width
                pageState: listState
                onBulkRequested: (name) => root.runBulk(name)
                onDownloadRequested: root.runBulk("download")
                onScanRequested: { if (bulkSlot.item && typeof bulkSlot.item.scan === "function") bulkSlot.item.scan(); }
                onExportRequested: { if (exportSlot.item && typeof exportSlot.item.open === "function") exportSlot.item.open(); }
            }
            Item { width: 1; height: 24 }

            ZvDemoTarget {
                targetId: "documents.kpis"
                width: column.width
                height: kpis.implicitHeight
                DocumentsKpiStrip {
                    id: kpis
                    width: parent.width
                    layoutWidth: root.windowWidth
                    revenueLabel: listState.type.revenueLabel
                    // The trash's figures while it is shown: its count beside its own total, never the list's sums.
                    ttcSum: listState.trash ? listState.trashTtcSum : listState.ttcSum
                    htFigure: listState.htSum !== undefined && listState.htSum !== null ? listState.htSum : listState.htYear
                    htUnknown: listState.trash
                    vat: listState.trash || listState.vatAmount === undefined ? null : listState.vatAmount
                    documentCount: listState.total
                    overdueCount: listState.trash ? 0 : listState.overdueCount
                    ready: listState.ready
                    peppolYear: listState.peppolYear > 0 ? listState.peppolYear : null
                    peppolIncoming: listState.peppolIncoming
                    peppolOutgoing: listState.peppolOutgoing
                    figuresFailed: listState.figuresFailed
                    vatUnavailable: listState.trash || listState.vatUnavailable
                    peppolFailed: listState.peppolFailed
                }
            }
            Item { width: 1; height: 24 }

            Loader {
                id: searchSlot
                objectName: "documentsSearchSlot"
                source: "DocumentsSearchRow.qml"
                width: column.width
                onLoaded: root.passPage(item)
            }
            Item { width: 1; height: searchSlot.item ? 12 : 0 }

            ZvDemoTarget {
                targetId: "documents.tabs"
                width: column.width
                height: chipsSlot.height
                Loader {
                    id: chipsSlot
                    objectName: "documentsChipsSlot"
                    source: "DocumentsChips.qml"
                    width: parent.width
                    onLoaded: root.passPage(item)
                }
            }
            Item { width: 1; height: chipsSlot.item ? 12 : 0 }

            // The body: the error card, the trash view, the cards (phone) or the table.
            ZvCard {
                objectName: "documentsError"
                visible: listState.hasError
                width: column.width
                ZvEmptyState {
                    width: parent.width
                    icon: ZvIcons.solid(0xF071)
                    iconColor: "#EF4444"
                    title: "Erreur de chargement"
                    message: listState.error
                    action: Component {
                        ZvButton {
                            objectName: "documentsRetry"
                            label: "Réessayer"
                            variant: ZvButtonVariant.Secondary
                            size: ZvButtonSize.Md
                            icon: ZvIcons.solid(0xF021)
                            onClicked: listState.retry()
                        }
                    }
                }
            }
            Loader {
                id: trashSlot
                objectName: "documentsTrashSlot"
                // The trashed documents as cards on phone widths, as the table's rows otherwise.
                source: root.mobile ? "DocumentsTrashCards.qml" : "DocumentsTrashView.qml"
                active: listState.trash
                width: column.width
                visible: !listState.hasError && listState.trash
                onLoaded: root.passPage(item)
            }
            DocumentsListMobile {
                id: mobileList
                visible: !listState.hasError && !listState.trash && root.mobile
                width: column.width
                pageState: listState
                fadeTime: root.fadeTime
                menuEntries: root.rowMenuEntries
            }
            ZvDemoTarget {
                targetId: "documents.table"
                visible: !listState.hasError && !listState.trash && !root.mobile
                width: column.width
                height: visible ? table.implicitHeight : 0
                DocumentsListTable {
                    id: table
                    width: parent.width
                    pageState: listState
                    fadeTime: root.fadeTime
                    menuEntries: root.rowMenuEntries
                    onActionRequested: (name, row) => root.runRowAction(name, row)
                }
            }

            Item { width: 1; height: pagination.visible ? 24 : 0 }
            ZvCard {
                id: pagination
                objectName: "documentsPaginationCard"
                visible: listState.paginationVisible
                width: column.width
                padding: 0
                ZvPagination {
                    objectName: "documentsPagination"
                    width: parent.width
                    page: listState.page
                    pageSize: listState.perPage
                    total: listState.total
                    pageSizeChoices: [25, 50, 100, 500]
                    leadingLabel: "Afficher"
                    trailingLabel: "par page"
                    onPageRequested: (page) => listState.page = page
                    onPageSizeRequested: (size) => listState.perPage = size
                }
            }
        }
    }

    // Slots without a place in the column: the bulk operations, the export and the filter modal.
    Loader {
        id: bulkSlot
        objectName: "documentsBulkActionsSlot"
        source: "DocumentsBulkActions.qml"
        onLoaded: root.passPage(item)
    }
    Loader {
        id: exportSlot
        objectName: "documentsExportSlot"
        source: "DocumentsBulkActions.qml"
        onLoaded: root.passPage(item)
    }
    Loader {
        id: filterModalSlot
        objectName: "documentsFilterModalSlot"
        onLoaded: root.passPage(item)
    }

    // The busy overlay: the page cannot be used while a bulk action runs.
    Rectangle {
        objectName: "documentsBusy"
        anchors.fill: parent
        visible: listState.busy
        color: "#14000000"
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
        ZvSpinner {
            anchors.centerIn: parent
            size: 32
            strokeWidth: 2.5
        }
    }
}
