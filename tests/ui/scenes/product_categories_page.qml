import QtQuick
import Orvantis.Ui
import Orvantis.Catalog

// The product categories page against the stand-in (the everyday shop's tree).
Rectangle {
    implicitHeight: width < 768 ? 1100 : 900
    color: ZvTheme.pageBg

    ProductCategoriesPage {
        anchors.fill: parent
    }
}
