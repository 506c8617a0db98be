import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The e-mail sending confirmation of an invoice of the stand-in (FAC-2026-010).
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentActionsRunner { id: runner; repositories: AppServices.repositories; session: AppServices.session }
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
            runner.sendEmail({ id: 10, document_number: "FAC-2026-010", document_type_id: 2, total: 1815, remaining: 1815, customer_id: 105, company: "Atelier Verhaegen", shop_id: 1, token: "718decf90a2f64056bf5c876", files: { view_url: "/storage/doc.pdf" } }, "invoices");
        }
    }
}
