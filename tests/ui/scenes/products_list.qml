import QtQuick
import Orvantis.Ui
import Orvantis.Catalog

// The products list against the stand-in, two rows selected once loaded; `view` picks the view chip.
Rectangle {
    id: scene
    property string view: "catalogue"
    implicitHeight: width < 768 ? 2000 : 1200
    color: ZvTheme.pageBg

    ProductsListPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() {
                page.pageState.view = scene.view;
                const rows = page.pageState.pageRows;
                if (rows.count > 1)
                    page.pageState.selectedIds = [rows.get(0).id, rows.get(1).id];
            }
        }
    }
}
