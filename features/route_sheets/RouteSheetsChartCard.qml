import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// "Évolution des déplacements": the distance line over the cost bars by day of the month, by month or by year, with
// its legend; a skeleton while loading and a compact empty state for a range without trips.
ZvCard {
    id: root

    property RouteSheetsPageState pageState: null
    property bool mobile: false
    property string range: "thisMonth"
    // Read again after every load (the data version moves).
    readonly property var points: pageState && pageState.dataVersion >= 0 ? pageState.chartData(range) : ({ keys: [], values: [] })
    readonly property bool loading: pageState ? pageState.loading : true

    objectName: "routeSheetsChart"
    title: qsTr("Évolution des déplacements")
    icon: ZvIcons.solid(0xF201)

    Column {
        width: parent.width
        spacing: 12

        ZvChipGroup {
            objectName: "routeSheetsChartRange"
            options: [{ "value": "thisMonth", "label": qsTr("Ce mois") }, { "value": "month", "label": qsTr("Mois") }, { "value": "year", "label": qsTr("Année") }]
            selected: root.range
            onChanged: (value) => root.range = value
        }

        Item {
            width: parent.width
            height: root.mobile ? 224 : 256

            Row {
                visible: root.loading
                anchors.fill: parent
                spacing: 8
                Repeater {
                    model: [35, 60, 45, 80, 55, 70, 40, 90, 50, 65]
                    ZvSkeleton {
                        required property var modelData
                        width: (parent.width - 72) / 10
                        height: parent.height * modelData / 100
                        radius: 6
                        anchors.bottom: parent.bottom
                    }
                }
            }

            ZvEmptyState {
                objectName: "routeSheetsChartEmpty"
                visible: !root.loading && root.points.keys.length === 0
                anchors.centerIn: parent
                width: parent.width
                compact: true
                icon: ZvIcons.solid(0xF201)
                title: qsTr("Aucune donnée")
                message: qsTr("Aucun déplacement sur cette période.")
            }

            RouteChartItem {
                id: chart
                objectName: "routeSheetsChartPlot"
                visible: !root.loading && root.points.keys.length > 0
                anchors.fill: parent
                keys: root.points.keys
                distances: root.points.values
                range: root.range
                rate: root.pageState ? root.pageState.rate : 0
                symbol: root.pageState ? root.pageState.symbol : "€"
                gridColor: ZvTheme.border
                textColor: ZvTheme.textMuted
                progress: 0
                onKeysChanged: grow.restart()
                Component.onCompleted: grow.restart()
                NumberAnimation on progress { id: grow; from: 0; to: 1; duration: 600; easing.type: Easing.OutCubic; running: false }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onPositionChanged: (mouse) => chart.highlighted = chart.indexAt(mouse.x)
                    onPressed: (mouse) => chart.highlighted = chart.indexAt(mouse.x)
                    onExited: chart.highlighted = -1
                }

                Rectangle {
                    readonly property var tip: chart.highlighted >= 0 ? chart.tooltip(chart.highlighted) : null
                    visible: tip !== null
                    width: Math.min(120, tipText.implicitWidth + 16)
                    height: tipText.implicitHeight + 12
                    radius: 8
                    color: ZvTheme.surface
                    border.color: ZvTheme.border
                    x: tip ? Math.max(0, Math.min(chart.width - width, tip.x - width / 2)) : 0
                    y: tip ? Math.max(0, tip.y - height - 8) : 0
                    Text {
                        id: tipText
                        anchors.centerIn: parent
                        width: 104
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.StyledText
                        color: ZvTheme.textPrimary
                        font.pixelSize: 11
                        text: parent.tip ? "<b>" + parent.tip.title + "</b><br>" + qsTr("Distance : ") + "<b><font color='#6366F1'>" + parent.tip.distance
                            + "</font></b><br>" + qsTr("Coût : ") + "<b><font color='#10B981'>" + parent.tip.cost + "</font></b>" : ""
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            Row {
                spacing: 6
                Rectangle { width: 12; height: 12; radius: 6; color: "#6366F1"; anchors.verticalCenter: parent.verticalCenter }
                Text { text: qsTr("Distance (km)"); color: ZvTheme.textMuted; font.pixelSize: 12 }
            }
            Row {
                spacing: 6
                Rectangle { width: 12; height: 12; radius: 3; color: "#10B981"; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: qsTr("Coût ({currency})").replace("{currency}", root.pageState ? root.pageState.symbol : "€")
                    textFormat: Text.PlainText
                    color: ZvTheme.textMuted
                    font.pixelSize: 12
                }
            }
        }
    }
}
