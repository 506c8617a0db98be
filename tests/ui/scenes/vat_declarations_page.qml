import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// The VAT periods page against the stand-in (the everyday shop's periods of 2025 and 2026); "--set year=2025" keeps
// one year, "--set status=paid" one status.
Rectangle {
    property int year: 0
    property string status: ""

    implicitHeight: width < 768 ? 3400 : width < 1200 ? 2000 : 1500
    color: ZvTheme.pageBg

    VatDeclarationsPage {
        id: page
        anchors.fill: parent
    }
    onYearChanged: page.pageState.setYearFilter(year)
    onStatusChanged: if (status.length > 0) page.pageState.setStatusFilter(status)
}
