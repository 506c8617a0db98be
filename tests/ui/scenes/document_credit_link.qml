import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The purchase credit link panel of a purchase of the stand-in (id 24), opened from its actions menu.
Rectangle {
    id: scene
    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentActionsMenu { id: menu; context: AppServices.pageContext; typeSlug: "purchases" }
    ZvOverlayHost { anchors.fill: parent }
    QtObject { id: opener; property bool shown: false }
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.shown) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            opener.shown = true;
            const entries = menu.rowEntries({ id: 24, document_number: "ACH-24", document_type_id: 7, total: 100 }, scene);
            for (let i = 0; i < entries.length; ++i) {
                if (entries[i].label === "Lier des notes de crédit")
                    entries[i].triggered();
            }
        }
    }
}
