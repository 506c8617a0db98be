import QtQuick
import Orvantis.Ui

// The preview of a schedule under "Aperçu de l'échéancier": one row per previewed instalment (number,
// due date, capital, interest, optional insurance with the fees under it, total) in a bordered box at
// most 260 px high, and past 24 instalments a last line announcing the rest.
Column {
    id: root

    property var rows: []
    property int count: 0
    property bool showInsurance: false
    property string unitLabel
    readonly property string overflowText: ZvSchedule.previewOverflow(count, unitLabel.length > 0 ? unitLabel : "")
    readonly property var weights: showInsurance ? [1, 3, 2, 2, 2, 2] : [1, 3, 2, 2, 2]
    readonly property real weightSum: weights.reduce((a, b) => a + b, 0)

    function columnWidth(i, total) {
        return (total - 16) * weights[i] / weightSum;
    }

    objectName: "schedPreviewTable"
    spacing: 8

    ZvLabel {
        text: qsTr("Aperçu de l'échéancier")
        textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Bold)
    }
    Rectangle {
        width: root.width
        height: Math.min(260, inner.implicitHeight + 2)
        radius: ZvRadius.rLg
        color: "transparent"
        border.color: ZvTheme.border
        clip: true
        Flickable {
            anchors.fill: parent
            anchors.margins: 1
            contentHeight: inner.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: inner
                width: parent.width
                Rectangle {
                    width: parent.width
                    height: header.implicitHeight + 12
                    color: ZvTheme.tableHeaderBg
                    Row {
                        id: header
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            model: root.showInsurance ? ["N°", qsTr("Date"), qsTr("Capital"), qsTr("Intérêts"), qsTr("Assurance"), qsTr("Total")]
                                                      : ["N°", qsTr("Date"), qsTr("Capital"), qsTr("Intérêts"), qsTr("Total")]
                            ZvLabel {
                                required property var modelData
                                required property int index
                                width: root.columnWidth(index, inner.width)
                                horizontalAlignment: index < 2 ? Text.AlignLeft : Text.AlignRight
                                text: modelData
                                textStyle: ZvText.xxs(ZvTheme.textSecondary, Font.Medium)
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
                Repeater {
                    model: root.rows
                    Item {
                        id: line
                        required property var modelData
                        objectName: "schedPreviewRow"
                        width: inner.width
                        height: cells.implicitHeight + 12
                        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                        Row {
                            id: cells
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            ZvLabel {
                                width: root.columnWidth(0, inner.width)
                                text: String(line.modelData.number)
                                textStyle: ZvText.xxs(ZvTheme.textSecondary)
                            }
                            ZvLabel {
                                width: root.columnWidth(1, inner.width)
                                text: Ops.dateSlash(line.modelData.dueDate)
                                textStyle: ZvText.xxs(ZvTheme.textSecondary)
                            }
                            ZvLabel {
                                width: root.columnWidth(2, inner.width)
                                horizontalAlignment: Text.AlignRight
                                text: ZvSchedule.num(line.modelData.capital)
                                textStyle: ZvText.xxs(ZvTheme.textSecondary)
                            }
                            ZvLabel {
                                width: root.columnWidth(3, inner.width)
                                horizontalAlignment: Text.AlignRight
                                text: ZvSchedule.num(line.modelData.interest)
                                textStyle: ZvText.xxs("#D97706")
                            }
                            Column {
                                visible: root.showInsurance
                                width: root.showInsurance ? root.columnWidth(4, inner.width) : 0
                                ZvLabel {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignRight
                                    text: ZvSchedule.num(line.modelData.insurance)
                                    textStyle: ZvText.xxs("#3B82F6")
                                }
                                ZvLabel {
                                    objectName: "schedPreviewFees"
                                    width: parent.width
                                    visible: line.modelData.fees > 0
                                    horizontalAlignment: Text.AlignRight
                                    text: qsTr("+{fees} frais").replace("{fees}", ZvSchedule.num(line.modelData.fees))
                                    textStyle: ZvText.sans("#F43F5E", 8)
                                }
                            }
                            ZvLabel {
                                objectName: "schedPreviewTotal"
                                width: root.columnWidth(root.showInsurance ? 5 : 4, inner.width)
                                horizontalAlignment: Text.AlignRight
                                text: ZvSchedule.num(line.modelData.total)
                                textStyle: ZvText.xxs(ZvTheme.textPrimary, Font.DemiBold)
                            }
                        }
                    }
                }
                Item {
                    visible: root.overflowText.length > 0
                    width: inner.width
                    height: visible ? overflow.implicitHeight + 16 : 0
                    Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                    ZvLabel {
                        id: overflow
                        objectName: "schedPreviewOverflow"
                        anchors.centerIn: parent
                        text: root.overflowText
                        textStyle: ZvText.xxs(ZvTheme.textMuted)
                    }
                }
            }
        }
    }
}
