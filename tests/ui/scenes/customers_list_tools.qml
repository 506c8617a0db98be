import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// The customers list's tools against the stand-in: `view` ("all", "vat" or "intracom") picks what
// the page shows; `menu` ("import", "export" or "row") opens that menu once the rows are in, with
// three rows selected.
Rectangle {
    id: scene
    property string view: "all"
    property string menu: ""
    implicitHeight: width < 768 ? 1600 : 1000
    color: ZvTheme.pageBg

    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    CustomersListPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() {
                const rows = page.pageState.pageRows;
                if (rows.count > 2)
                    page.pageState.selectedIds = [rows.get(0).id, rows.get(1).id, rows.get(2).id];
                if (scene.view !== "all")
                    page.pageState.setView(scene.view);
                if (scene.menu.length > 0)
                    opener.start();
            }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
    Timer {
        id: opener
        interval: 600
        onTriggered: {
            const names = { "import": "customersImportMenu", "export": "customersExportMenu", "row": "rowMenu" };
            const button = scene.find(page, names[scene.menu]);
            // The button sits in its drop-down menu's holder.
            if (button)
                button.parent.parent.open();
        }
    }
}
