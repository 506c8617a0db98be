import QtQuick
import Orvantis.Ui
import Orvantis.Catalog

// The product form against the stand-in: a new product (productId 0) or an existing one; `complete` opens the complete mode.
Rectangle {
    id: scene
    property int productId: 0
    property bool complete: false
    implicitHeight: width < 768 ? 1900 : 1300
    color: ZvTheme.pageBg

    ProductFormPage {
        id: page
        anchors.fill: parent
        productId: scene.productId
        Timer { interval: 600; running: scene.complete; onTriggered: page.formState.complete = true }
    }
}
