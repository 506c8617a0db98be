import QtQuick
import Orvantis.Ui
import Orvantis.Peppol

// The Peppol box with the detail drawer of a received e-invoice still to import.
Rectangle {
    implicitHeight: 1000
    color: ZvTheme.pageBg

    PeppolBoxPage {
        id: page
        anchors.fill: parent
    }
    ZvOverlayHost { anchors.fill: parent }
    Timer {
        interval: 1200
        running: true
        onTriggered: page.pageState.openDrawer(404)
    }
}
