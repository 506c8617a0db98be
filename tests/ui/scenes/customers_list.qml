import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// The customers list against the stand-in (run with --many-customers for pages of them), two rows selected once loaded.
Rectangle {
    implicitHeight: width < 768 ? 2200 : 1500
    color: ZvTheme.pageBg

    CustomersListPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() {
                const rows = page.pageState.pageRows;
                if (rows.count > 1)
                    page.pageState.selectedIds = [rows.get(0).id, rows.get(1).id];
            }
        }
    }
}
