import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The large preview of an invoice of the stand-in (invoices, id 1), opened from its page once it loaded.
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentPage {
        id: page
        anchors.fill: parent
        typeSlug: "invoices"
        documentId: "1"
        Connections {
            target: page.pageState
            function onDetailChanged() { if (!opener.running && page.pageState.hasDetail) opener.start(); }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
    Connections {
        target: ZvOverlays
        // The demo user's pending terms are set aside.
        function onRequestOpened(request) { if (request.kind !== ZvOverlayRequest.Layer) request.dismiss(); }
    }
    Timer {
        id: opener
        interval: 300
        onTriggered: page.runAction("preview")
    }
}
