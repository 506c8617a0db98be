import QtQuick
import Orvantis.Ui
import Orvantis.Catalog

Rectangle {
// The product categories page with the form open on a sub-category.
    implicitHeight: 800
    color: ZvTheme.pageBg
    ProductCategoriesPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() { page.pageState.edit(3, 0); }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
}
