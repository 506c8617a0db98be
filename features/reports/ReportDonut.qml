import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The transactions by payment type as a donut: the positive sums as slices from the top, the touched slice thicker,
// and its label and share in the hole. Without a positive sum only the empty text shows.
Item {
    id: root

    property var rows: []
    property int touched: -1
    readonly property var values: rows.map(r => r.sum)
    readonly property real total: rows.reduce((s, r) => s + (r.sum > 0 ? r.sum : 0), 0)
    readonly property int touchedRow: donut.rowOf(touched)

    ZvLabel {
        anchors.centerIn: parent
        visible: donut.empty
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Aucune donnée pour la période sélectionnée.")
        textStyle: ZvText.sm(ZvTheme.textFaint)
    }

    ChartDonutItem {
        id: donut
        objectName: "reportDonut"
        anchors.fill: parent
        visible: !empty
        values: root.values
        touched: root.touched
        Behavior on progress { NumberAnimation { duration: 500 } }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onPositionChanged: (mouse) => root.touched = donut.sliceAt(mouse.x, mouse.y)
            onPressed: (mouse) => root.touched = donut.sliceAt(mouse.x, mouse.y)
            onExited: root.touched = -1
        }
    }

    Column {
        objectName: "reportDonutHole"
        visible: !donut.empty && root.touchedRow >= 0 && root.touchedRow < root.rows.length
        anchors.centerIn: parent
        width: donut.holeRadius * 1.7
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            text: parent.visible ? root.rows[root.touchedRow].label : ""
            textStyle: ZvText.tiny(ZvTheme.textSecondary, Font.DemiBold)
        }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.visible && root.total > 0 ? ReportTexts.pct(root.rows[root.touchedRow].sum * 100 / root.total) + "%" : ""
            textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Bold)
        }
    }
}
