import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The editor of a purchase under review (WH-2026-5521), with its currency and bank payment cards.
Rectangle {
    implicitHeight: width < 768 ? 3200 : 1900
    color: ZvTheme.pageBg

    DocumentFormPage {
        anchors.fill: parent
        typeSlug: "purchases"; documentIdText: "24"; reviewMode: true
    }
    ZvOverlayHost { anchors.fill: parent }
}
