import QtQuick
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The supporting documents page against the stand-in (run with --many-supporting-documents for 30 documents, four
// current accounts and the lines to assign); "--fault /api/mobile/supporting-documents=404" shows web-only mode.
Rectangle {
    implicitHeight: width < 768 ? 4200 : width < 1200 ? 2300 : 2000
    color: ZvTheme.pageBg

    SupportingDocumentsPage {
        anchors.fill: parent
    }
}
