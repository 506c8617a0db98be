import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// The detail of a demo estimation on a card as its modal holds it; "--set estimationId=2 --set tab=2" shows the
// 2025 complementary estimation's salary slips (tabs: 0 summary, 1 advance payments, 2 salaries, 3 indemnities, 4 documents).
Rectangle {
    property int estimationId: 1
    property int tab: 0

    implicitHeight: 2000
    color: ZvTheme.pageBg

    Rectangle {
        x: 16
        y: 16
        width: parent.width - 32
        height: detail.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        TaxEstimationDetail {
            id: detail
            x: 24; y: 24
            width: parent.width - 48
            estimation: ({ id: estimationId })
        }
    }
    onTabChanged: detail.detailState.tab = tab
    Component.onCompleted: detail.detailState.tab = tab
}
