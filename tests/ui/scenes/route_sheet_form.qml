import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// The trip form, opened by the create link once the first page of trips has loaded.
Rectangle {
    implicitHeight: 1100
    color: ZvTheme.pageBg

    RouteSheetsPage {
        anchors.fill: parent
        create: true
    }
    ZvOverlayHost { anchors.fill: parent }
}
