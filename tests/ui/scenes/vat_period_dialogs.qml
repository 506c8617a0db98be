import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// The dialogs of the VAT periods page over the stand-in, opened on a period once the list is in: "--set
// dialog=submit" the submit confirmation (2026 Q4), "markPaid" the payment form (2026 Q3, with the tax office's
// account), "unmarkMenu" nothing but the page.
Rectangle {
    id: scene

    property string dialog: "markPaid"

    implicitHeight: 900
    color: ZvTheme.pageBg

    VatDeclarationsPage {
        id: page
        anchors.fill: parent
    }
    ZvOverlayHost { anchors.fill: parent }
    QtObject {
        id: opener
        property bool shown: false
    }
    // The demo user's terms sheet is set aside before the dialog opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.shown) request.dismiss(); }
    }
    Timer {
        interval: 700
        running: true
        onTriggered: {
            opener.shown = true;
            if (scene.dialog === "submit")
                page.pageState.submit("5d08f2b6e4a9c731");
            else if (scene.dialog === "markPaid")
                page.pageState.markPaid("e93b47a1c05d2f18");
        }
    }
}
