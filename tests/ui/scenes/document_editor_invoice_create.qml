import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The editor of a new invoice of the stand-in.
Rectangle {
    implicitHeight: width < 768 ? 3200 : 1900
    color: ZvTheme.pageBg

    DocumentFormPage {
        anchors.fill: parent
        typeSlug: "invoices"
    }
    ZvOverlayHost { anchors.fill: parent }
}
