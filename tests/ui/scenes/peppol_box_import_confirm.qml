import QtQuick
import Orvantis.Ui
import Orvantis.Peppol

// The Peppol box asking before it imports a received e-invoice.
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
        onTriggered: page.pageState.importDocument(404)
    }
}
