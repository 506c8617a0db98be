import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// The mileage log against the stand-in (the everyday shop's trips; with --many-trips, two years of them).
Rectangle {
    implicitHeight: width < 768 ? 2600 : 1900
    color: ZvTheme.pageBg

    RouteSheetsPage {
        anchors.fill: parent
    }
}
