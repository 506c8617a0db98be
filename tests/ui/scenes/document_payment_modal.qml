import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The payment modal of a partly paid invoice of the stand-in (FAC-2026-003), with its payments listed.
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentActionsRunner { id: runner }
    ZvOverlayHost { anchors.fill: parent }
    QtObject {
        id: opener
        property bool shown: false
    }
    // The demo user's terms sheet is set aside before the payment modal opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.shown) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            opener.shown = true;
            runner.addPayment({ id: 3, document_number: "FAC-2026-003", document_type_id: 2, total: 1210, remaining: 410, date: "2026-09-28", customer_id: 102 }, "invoices", "bank_transfer");
        }
    }
}
