import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The turnover bars (sales in indigo, purchases in violet) growing in over 600 ms when first shown and moving to a new
// series over 500 ms; a hovered bar shows its label and full amount. No label at all: the compact empty state.
Item {
    id: root

    property var labels: []
    property var sales: []
    property var purchases: []
    property var tip: null

    ZvEmptyState {
        anchors.centerIn: parent
        width: parent.width
        visible: root.labels.length === 0
        compact: true
        icon: ZvIcons.solid(0xF080)
        title: qsTr("Aucune donnée pour la période sélectionnée.")
    }

    ChartTurnoverItem {
        id: plot
        objectName: "reportTurnoverPlot"
        anchors.fill: parent
        visible: root.labels.length > 0
        labels: root.labels
        sales: root.sales
        purchases: root.purchases
        gridColor: ZvTheme.isDark ? ZvTheme.divider : "#F3F4F6"
        textColor: ZvTheme.textMuted
        progress: 0
        Component.onCompleted: grow.start()
        onDataChanged: if (!grow.running) move.restart()
        NumberAnimation { id: grow; target: plot; property: "progress"; from: 0; to: 1; duration: 600; easing.type: Easing.OutCubic }
        NumberAnimation { id: move; target: plot; property: "transition"; from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onPositionChanged: (mouse) => { const h = plot.hit(mouse.x, mouse.y); root.tip = h.index === undefined ? null : h; }
            onPressed: (mouse) => { const h = plot.hit(mouse.x, mouse.y); root.tip = h.index === undefined ? null : h; }
            onExited: root.tip = null
        }
    }

    Rectangle {
        objectName: "reportTurnoverTip"
        visible: root.tip !== null
        readonly property string text: root.tip ? root.tip.label + "\n" + (root.tip.series === 0 ? qsTr("Ventes") : qsTr("Achats")) + " : " + Ops.money(root.tip.value) : ""
        width: tipText.implicitWidth + 16
        height: tipText.implicitHeight + 10
        x: root.tip ? Math.max(0, Math.min(root.width - width, root.tip.x - width / 2)) : 0
        y: root.tip ? Math.max(0, root.tip.y - height - 6) : 0
        radius: 8
        color: ZvTheme.isDark ? "#1E293B" : Qt.rgba(1, 1, 1, 0.95)
        border.color: ZvTheme.border
        ZvLabel { id: tipText; anchors.centerIn: parent; horizontalAlignment: Text.AlignHCenter; text: parent.text; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold) }
    }
}
