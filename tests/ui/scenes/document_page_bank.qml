import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The page of an unpaid invoice of the stand-in (id 8 unless set), to look at its bank reconciliation tiles before and
// after a payment (orvantis_shot --pay 8=500): phone 390 wide, else 1280.
Rectangle {
    property string documentId: "8"

    implicitHeight: width < 768 ? 3000 : 1500
    color: ZvTheme.pageBg

    DocumentPage {
        anchors.fill: parent
        typeSlug: "invoices"
        documentId: parent.documentId
    }
}
