import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages

// A legal page of the shell at a window's size (phone 390 × 844, desktop 1280 × 900), the terms of service against the stand-in.
Rectangle {
    implicitHeight: width < 768 ? 844 : 900
    color: ZvTheme.pageBg

    LegalPage {
        anchors.fill: parent
        slug: "terms_of_service"
    }
}
