import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages

// The legal notice page (no acceptance card) at a window's size.
Rectangle {
    implicitHeight: width < 768 ? 844 : 900
    color: ZvTheme.pageBg

    LegalPage {
        anchors.fill: parent
        slug: "legal_mentions"
    }
}
