import QtQuick
import Orvantis.Ui
import Orvantis.Catalog

// The products list with its import dialog open (the web-only box and the file format panel).
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    ProductsListPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() { page.openImport(); }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
}
