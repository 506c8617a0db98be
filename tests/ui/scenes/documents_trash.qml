import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The invoices list against the stand-in switched to its trash view, the first trashed document selected.
Rectangle {
    implicitHeight: width < 768 ? 1400 : 1000
    color: ZvTheme.pageBg

    DocumentsListPage {
        id: page
        anchors.fill: parent
        typeSlug: "invoices"
        Connections {
            target: page.pageState
            function onLoaded() {
                if (!page.pageState.trash) {
                    page.pageState.trash = true;
                } else if (page.pageState.trashedRows.length > 0 && page.pageState.selectionCount === 0) {
                    page.pageState.setRowSelected(page.pageState.trashedRows[0].id, true);
                }
            }
        }
    }
}
