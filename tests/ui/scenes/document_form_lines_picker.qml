import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The product picker of a line title on the stand-in's catalogue, its panel open on "co".
Rectangle {
    id: scene
    implicitHeight: 600
    color: ZvTheme.pageBg

    DocumentFormController {
        id: form
        context: AppServices.pageContext
        typeSlug: "invoices"
        onLoaded: {
            picker.text = "co";
            picker.state.text = "co";
            picker.state.search();
        }
        Component.onCompleted: start()
    }
    DocumentProductPicker {
        id: picker
        x: 24
        y: 24
        width: Math.min(420, scene.width - 48)
        products: form.products
    }
}
