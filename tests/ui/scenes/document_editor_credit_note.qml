import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The editor of a credit note of the stand-in (NC-2026-002).
Rectangle {
    implicitHeight: width < 768 ? 3200 : 1900
    color: ZvTheme.pageBg

    DocumentFormPage {
        anchors.fill: parent
        typeSlug: "credit-notes"; documentIdText: "15"
    }
    ZvOverlayHost { anchors.fill: parent }
}
