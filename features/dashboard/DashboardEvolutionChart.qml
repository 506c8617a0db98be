import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The sales evolution chart: bars or areas of the period's sales ("CA TTC") and purchases ("Achats"), growing in over
// 600 ms when first shown and moving to new values over 600 ms, with a hover tooltip and the legend under the plot.
Item {
    id: root
    property DashboardController controller
    readonly property var series: controller ? controller.chartSeries : null
    readonly property int count: series ? series.count : 0

    objectName: "dashboardEvolutionChart"

    ZvEmptyState {
        anchors.centerIn: parent
        width: parent.width
        visible: root.count === 0
        compact: true
        icon: ZvIcons.solid(0xE0E3)
        title: qsTr("Aucune donnée")
        message: qsTr("Aucune vente sur la période sélectionnée.")
    }

    ChartEvolutionItem {
        id: plot
        objectName: "dashboardEvolutionPlot"
        visible: root.count > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: legend.top
        anchors.bottomMargin: 10
        labels: root.series ? root.series.labels : []
        sales: root.series ? root.series.ca : []
        purchases: root.series ? root.series.entries : []
        chartType: root.controller ? root.controller.chartType : "bar"
        gridColor: ZvTheme.divider
        textColor: ZvTheme.textSecondary
        progress: 0
        highlighted: hoverArea.hit.index !== undefined ? hoverArea.hit.index : -1

        // The grow-in and the move to new values play while the chart is in view; a chart out of view (below the
        // fold) is drawn at their end at once, with no frames spent on them.
        NumberAnimation on progress {
            id: growIn
            from: 0
            to: 1
            duration: 600
            easing.type: Easing.OutCubic
            running: false
        }
        Component.onCompleted: {
            if (ZvMotion.inView(plot))
                growIn.start();
            else
                plot.progress = 1;
        }
        onDataChanged: {
            if (ZvMotion.inView(plot))
                moveAnimation.restart();
            else
                plot.transition = 1;
        }
        NumberAnimation {
            id: moveAnimation
            target: plot
            property: "transition"
            from: 0
            to: 1
            duration: 600
            easing.type: Easing.OutCubic
        }

        MouseArea {
            id: hoverArea
            property var hit: ({})
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onPositionChanged: mouse => hit = plot.hit(mouse.x, mouse.y)
            onExited: hit = ({})
        }

        ChartTooltip {
            visible: hoverArea.hit.text !== undefined
            text: hoverArea.hit.text || ""
            x: Math.max(0, Math.min(plot.width - width, (hoverArea.hit.x || 0) - width / 2))
            y: Math.max(0, (hoverArea.hit.y || 0) - height - 8)
        }
    }

    Row {
        id: legend
        visible: root.count > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 18
        ChartLegendEntry { color: "#6366F1"; label: qsTr("CA TTC") }
        ChartLegendEntry { color: "#F43F5E"; label: qsTr("Achats") }
    }
}
