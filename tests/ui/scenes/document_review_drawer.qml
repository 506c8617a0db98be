import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The review drawer of a purchase of the stand-in (purchases, id 1) over its page.
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentPage {
        id: page
        anchors.fill: parent
        typeSlug: "purchases"
        documentId: "1"
        Connections {
            target: page.pageState
            function onDetailChanged() { if (!opener.running && page.pageState.hasDetail) opener.start(); }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (request.kind !== ZvOverlayRequest.Layer) request.dismiss(); }
    }
    Timer {
        id: opener
        interval: 300
        onTriggered: page.runAction("review")
    }
}
