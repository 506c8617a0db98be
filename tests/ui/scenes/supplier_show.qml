import QtQuick
import Orvantis.Ui
import Orvantis.Suppliers

// A supplier's page against the stand-in; `tab` chooses the tab shown once loaded (0 to 3).
Rectangle {
    id: scene
    property int supplierId: 203
    property int tab: 0
    implicitHeight: width < 768 ? 2200 : 1400
    color: ZvTheme.pageBg

    SupplierShowPage {
        id: page
        anchors.fill: parent
        supplierId: scene.supplierId
        Connections {
            target: page.pageState
            function onLoaded() { page.pageState.selectTab(scene.tab); }
        }
    }
}
