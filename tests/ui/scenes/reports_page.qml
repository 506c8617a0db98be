import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The reports page against the stand-in (this month of the everyday shop); "--set mode=thismonth" or "year" switches
// the turnover chart, "--set allPeriod=true" takes the whole period since 2020.
Rectangle {
    property string mode: ""
    property bool allPeriod: false

    implicitHeight: width < 768 ? 3600 : width < 1200 ? 3000 : 2300
    color: ZvTheme.pageBg

    ReportsPage {
        id: page
        anchors.fill: parent
        scrollable: false
    }
    onModeChanged: if (mode.length > 0) page.pageState.turnoverMode = mode
    onAllPeriodChanged: if (allPeriod) page.pageState.setRange(new Date(NaN), new Date(NaN))
}
