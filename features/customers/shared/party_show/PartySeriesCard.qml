import QtQuick
import QtQuick.Shapes
import Orvantis.Ui
import Orvantis.Customers

// The monthly chart card of a detail page: one bar per month (oldest on the left), then the list of
// the months, most recent first. An empty series says so.
ZvCard {
    id: root

    property var series: ({})
    property var icon: ZvIcons.solid(0xF080)

    readonly property var bars: PartyShowViews.seriesBars(series)
    readonly property var lines: PartyShowViews.seriesLines(series)

    objectName: "partySeriesCard"
    padding: 16

    Column {
        width: parent.width
        spacing: 0

        ZvLabel {
            objectName: "partySeriesEmpty"
            visible: root.bars.length === 0
            text: qsTr("Aucune donnée disponible.")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        Item {
            id: chart
            objectName: "partySeriesChart"
            visible: root.bars.length > 0
            width: parent.width
            height: visible ? 160 : 0
            Row {
                anchors.fill: parent
                Repeater {
                    model: root.bars
                    Item {
                        id: slot
                        required property var modelData
                        objectName: "partySeriesSlot"
                        width: chart.width / Math.max(1, root.bars.length)
                        height: chart.height
                        ZvLabel {
                            id: monthLabel
                            anchors.bottom: parent.bottom
                            x: 6
                            width: parent.width - 12
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: slot.modelData.label
                            textStyle: ZvText.sans(ZvTheme.textMuted, 10)
                        }
                        Shape {
                            id: bar
                            objectName: "partySeriesBar"
                            readonly property real barHeight: Math.max(0, slot.modelData.height)
                            readonly property real r: Math.min(6, width / 2, height)
                            x: 6
                            width: parent.width - 12
                            height: barHeight
                            y: monthLabel.y - 6 - height
                            ShapePath {
                                strokeWidth: -1
                                fillGradient: LinearGradient {
                                    x1: 0; y1: 0; x2: bar.width; y2: bar.height
                                    GradientStop { position: 0; color: "#FF6366F1" }
                                    GradientStop { position: 1; color: "#FF8B5CF6" }
                                }
                                startX: 0; startY: bar.height
                                PathLine { x: 0; y: bar.r }
                                PathArc { x: bar.r; y: 0; radiusX: bar.r; radiusY: bar.r }
                                PathLine { x: bar.width - bar.r; y: 0 }
                                PathArc { x: bar.width; y: bar.r; radiusX: bar.r; radiusY: bar.r }
                                PathLine { x: bar.width; y: bar.height }
                                PathLine { x: 0; y: bar.height }
                            }
                            ZvTooltip { text: slot.modelData.tooltip }
                        }
                    }
                }
            }
        }
        Item {
            visible: root.bars.length > 0
            width: 1
            height: 12
        }
        Repeater {
            model: root.lines
            Item {
                required property var modelData
                objectName: "partySeriesLine"
                width: parent.width
                height: Math.max(lineLabel.implicitHeight, lineAmount.implicitHeight) + 8
                ZvLabel {
                    id: lineLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    textStyle: ZvText.s13(ZvTheme.textSecondary)
                }
                ZvLabel {
                    id: lineAmount
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.amount
                    textStyle: ZvText.s13(ZvTheme.textPrimary, Font.DemiBold)
                }
            }
        }
    }
}
