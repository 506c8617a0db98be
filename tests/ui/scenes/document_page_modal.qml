import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The page of a document of the stand-in with one of its modals opened from the page once it has
// loaded: shoot with --set typeSlug=estimates --set documentId=11 --set action=addPayment
// (actions: "preview", "addPayment", "sendEmail"; empty: the page alone).
Rectangle {
    id: scene
    property string typeSlug: "invoices"
    property string documentId: "1"
    property string action: "preview"
    property bool opened: false

    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentPage {
        id: page
        anchors.fill: parent
        typeSlug: scene.typeSlug
        documentId: scene.documentId
        Connections {
            target: page.pageState
            function onDetailChanged() {
                if (scene.action.length > 0 && !scene.opened && page.pageState.hasDetail)
                    opener.start();
            }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
    // The demo user's pending terms are set aside; only the modal asked for opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!scene.opened) request.dismiss(); }
    }
    Timer {
        id: opener
        interval: 300
        onTriggered: {
            scene.opened = true;
            page.runAction(scene.action);
        }
    }
}
