import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The dashboard against the stand-in: the header, the sales chart and the tiles of the default grid.
Rectangle {
    implicitHeight: width < 768 ? 1800 : 1300
    color: ZvTheme.pageBg

    DashboardPage {
        anchors.fill: parent
    }
}
