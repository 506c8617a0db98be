import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The income statement page against the stand-in (the default full year).
Rectangle {
    implicitHeight: width < 768 ? 2600 : width < 1200 ? 2000 : 1400
    color: ZvTheme.pageBg

    IncomeStatementPage {
        anchors.fill: parent
        scrollable: false
    }
}
