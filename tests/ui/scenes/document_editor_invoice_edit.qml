import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The editor of an invoice of the stand-in (FAC-2026-010, not sent yet).
Rectangle {
    implicitHeight: width < 768 ? 3200 : 1900
    color: ZvTheme.pageBg

    DocumentFormPage {
        anchors.fill: parent
        typeSlug: "invoices"; documentIdText: "10"
    }
    ZvOverlayHost { anchors.fill: parent }
}
