import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// A customer's page against the stand-in; `tab` chooses the tab shown once loaded (0 to 3).
Rectangle {
    id: scene
    property int customerId: 1
    property int tab: 0
    implicitHeight: width < 768 ? 2200 : 1500
    color: ZvTheme.pageBg

    CustomerShowPage {
        id: page
        anchors.fill: parent
        customerId: scene.customerId
        Connections {
            target: page.pageState
            function onLoaded() { page.pageState.selectTab(scene.tab); }
        }
    }
}
