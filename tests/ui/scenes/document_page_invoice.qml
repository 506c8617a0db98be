import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The page of a document of the stand-in (invoices, id 1): phone 390 wide, else 1280.
Rectangle {
    implicitHeight: width < 768 ? 3000 : 1500
    color: ZvTheme.pageBg

    DocumentPage {
        anchors.fill: parent
        typeSlug: "invoices"
        documentId: "1"
    }
}
