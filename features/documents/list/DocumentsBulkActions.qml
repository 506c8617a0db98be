import QtQuick
import Orvantis.App
import Orvantis.Documents

// The bulk operations of the list page: the header's menu calls run(name, rows) and the trash
// rows' menus runOn(name, rows); the operations clear the selection, refresh the list and hold
// the page's busy overlay while they run; the header's scan of a file too.
Item {
    id: root

    property var page: null
    property DocumentsListPageState pageState: null
    readonly property alias bulkState: bulk

    DocumentsBulkState {
        id: bulk
        objectName: "documentsBulkState"
        context: AppServices.pageContext
        typeSlug: root.pageState ? root.pageState.typeSlug : "invoices"
        typeId: root.pageState ? root.pageState.type.documentTypeId : 2
        onSelectionCleared: { if (root.pageState) root.pageState.clearSelection(); }
        onRefreshRequested: { if (root.pageState) root.pageState.refresh(); }
        onBusyChanged: { if (root.pageState) root.pageState.busy = bulk.busy; }
    }

    // The trash's operations act on the selected trashed documents; the others on the selected rows.
    function run(name, rows) {
        if (name === "restore" || name === "forceDelete")
            runOn(name, root.pageState ? root.pageState.selectedTrashed() : []);
        else
            runOn(name, rows);
    }
    function runOn(name, rows) {
        if (!rows || rows.length === 0)
            return;
        switch (name) {
        case "submit": bulk.submitRows(rows); break;
        case "download": bulk.downloadRows(rows, root.pageState !== null && root.pageState.trash); break;
        case "zipXml": bulk.zipRows(rows, "xml"); break;
        case "exportXls": bulk.exportXlsRows(rows, root.pageState && root.pageState.type ? root.pageState.type.title : ""); break;
        case "sendEmail": bulk.sendEmailRows(rows); break;
        case "delete": bulk.deleteRows(rows); break;
        case "restore": bulk.restoreRows(rows); break;
        case "forceDelete": bulk.forceDeleteRows(rows); break;
        }
    }
    // The header's "Scanner": one file sent for reading, which makes a document from it.
    function scan() { bulk.scanFile(); }
    // The header's export by period: the modal opens on the list's date filter.
    function open() {
        const f = root.pageState ? root.pageState.filters : null;
        const session = bulk.context ? bulk.context.session : null;
        const email = session && session.user && session.user.email ? session.user.email : "";
        bulk.exportByPeriodFrom(f ? f.from : undefined, f ? f.to : undefined, email);
    }
}
