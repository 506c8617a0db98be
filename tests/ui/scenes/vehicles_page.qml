import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// The vehicles page against the stand-in (the everyday shop's two vehicles).
Rectangle {
    implicitHeight: width < 768 ? 1500 : 900
    color: ZvTheme.pageBg

    VehiclesPage {
        anchors.fill: parent
    }
}
