import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// The customer form against the stand-in: a new customer (customerId 0) or an existing one.
Rectangle {
    id: scene
    property int customerId: 0
    implicitHeight: width < 768 ? 3000 : width < 1024 ? 2600 : 1700
    color: ZvTheme.pageBg

    CustomerFormPage {
        anchors.fill: parent
        customerId: scene.customerId
    }
}
