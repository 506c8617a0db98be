import QtQuick
import QtQuick.Window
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
//                              "exportXls", "sendEmail", "delete", "restore", "forceDelete"
//   "documentsExportSlot"      the export by period: the header's button calls its item's open()
//   "documentsFilterModalSlot" the filter modal (an overlay: its item may open itself on demand)
Rectangle {
    id: root

    property string type: "invoices"
    property var pageState: null

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property real padding: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8

    objectName: "documentsListPage"
    color: ZvTheme.pageBg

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
        }
    }
}
