import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The invoices list against the stand-in (phone 390 × 1600, else 1400 high), two rows selected once loaded.
Rectangle {
    implicitHeight: width < 768 ? 1700 : 1400
    color: ZvTheme.pageBg

    DocumentsListPage {
        id: page
        anchors.fill: parent
        typeSlug: "invoices"
        Connections {
            target: page.pageState
            function onLoaded() { page.pageState.selectFirst(2); }
        }
    }
}
