import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The party creation modal over an invoice being created (a purchase when `supplier`), opened once
// the editor's reference lists are loaded.
Rectangle {
    id: scene
    property bool supplier: false
    implicitHeight: 1000
    color: ZvTheme.pageBg

    DocumentFormController {
        id: form
        context: AppServices.pageContext
        typeSlug: scene.supplier ? "purchases" : "invoices"
        Component.onCompleted: start()
        onLoadingChanged: if (!loading) launcher.start(scene.supplier)
    }
    DocumentPartyCreateLauncher { id: launcher; form: form }
    ZvOverlayHost { anchors.fill: parent }
}
