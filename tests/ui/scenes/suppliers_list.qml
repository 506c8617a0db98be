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
                if (rows.length > 1)
                    page.pageState.selectedIds = [rows[0].id, rows[1].id];
            }
        }
    }
}
