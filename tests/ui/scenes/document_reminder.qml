import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The payment reminder form of an overdue invoice of the stand-in (FAC-2026-005).
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentActionsRunner { id: runner; context: AppServices.pageContext }
    ZvOverlayHost { anchors.fill: parent }
    QtObject {
        id: opener
        property bool shown: false
    }
    // The demo user's terms sheet is set aside before the confirmation opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.shown) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            opener.shown = true;
            runner.sendReminder({ id: 5, document_number: "FAC-2026-005", document_type_id: 2 }, "invoices");
        }
    }
}
