import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// The payment plans page against the stand-in (the everyday shop's plans); "--set statusFilter=paused" shows
// the empty state (the demo shop has no paused plan).
Rectangle {
    property string statusFilter: ""

    implicitHeight: width < 768 ? 1500 : 1000
    color: ZvTheme.pageBg

    PaymentPlansPage {
        id: page
        anchors.fill: parent
    }
    onStatusFilterChanged: if (statusFilter.length > 0) page.pageState.setStatusFilter(statusFilter)
}
