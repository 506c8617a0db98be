import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// The vehicle form editing the default vehicle, opened from the vehicles page once it has loaded.
Rectangle {
    implicitHeight: 1100
    color: ZvTheme.pageBg

    VehiclesPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() { page.pageState.edit(1); }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
}
