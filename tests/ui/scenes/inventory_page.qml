import QtQuick
import Orvantis.Ui
import Orvantis.Inventory

// The inventory page against the stand-in (the everyday shop's stock).
Rectangle {
    implicitHeight: width < 768 ? 1700 : 1100
    color: ZvTheme.pageBg

    InventoryPage {
        anchors.fill: parent
    }
}
