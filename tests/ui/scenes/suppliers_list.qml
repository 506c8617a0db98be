import QtQuick
import Orvantis.Ui
import Orvantis.Suppliers

// The suppliers list against the stand-in, two rows selected once loaded.
Rectangle {
    implicitHeight: width < 768 ? 1800 : 1100
    color: ZvTheme.pageBg

    SuppliersListPage {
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
