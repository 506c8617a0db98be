import QtQuick
import Orvantis.Ui
import Orvantis.Depreciations

// The depreciations page against the stand-in (the everyday shop's thirty assets).
Rectangle {
    implicitHeight: width < 768 ? 2600 : 2300
    color: ZvTheme.pageBg

    DepreciationsPage {
        anchors.fill: parent
    }
}
