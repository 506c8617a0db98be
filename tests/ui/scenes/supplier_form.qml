import QtQuick
import Orvantis.Ui
import Orvantis.Suppliers

// The supplier form against the stand-in: a new supplier (supplierId 0) or an existing one.
Rectangle {
    id: scene
    property int supplierId: 0
    implicitHeight: width < 768 ? 2600 : width < 1024 ? 2200 : 1400
    color: ZvTheme.pageBg

    SupplierFormPage {
        anchors.fill: parent
        supplierId: scene.supplierId
    }
}
