import QtQuick
import Orvantis.Ui
import Orvantis.Peppol

// The Peppol box on its received tab against the stand-in (the signed-in user's first shop).
Rectangle {
    implicitHeight: 1100
    color: ZvTheme.pageBg

    PeppolBoxPage {
        anchors.fill: parent
        outgoing: false
    }
}
