import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// An income folder's modal over the tax estimations page (signed in): its header carries the folder's colour square.
// "--set folderId=2" for another folder.
Rectangle {
    property int folderId: 1

    implicitHeight: 900
    color: ZvTheme.pageBg

    TaxEstimationPage {
        id: page
        anchors.fill: parent
    }
    ZvOverlayHost { anchors.fill: parent }
    Timer {
        running: true
        interval: 800
        onTriggered: page.pageState.openFolder(folderId)
    }
}
