import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// The mileage log against the stand-in (the everyday shop's trips; with --many-trips, two years of them); `chartRange`
// ("thisMonth", "month" or "year") picks the chart's range.
Rectangle {
    id: scene
    property string chartRange: "thisMonth"
    implicitHeight: width < 768 ? 2600 : 1900
    color: ZvTheme.pageBg

    function findChart(item) {
        if (item.range !== undefined && item.pageState !== undefined && item.points !== undefined)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findChart(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }

    RouteSheetsPage {
        id: page
        anchors.fill: parent
    }
    Component.onCompleted: {
        const chart = findChart(page);
        if (chart)
            chart.range = scene.chartRange;
    }
}
