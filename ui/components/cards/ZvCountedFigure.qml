import QtQuick
import Orvantis.Ui

// The figure of a statistics card: the numeric value counted up through the formatter (two
// decimals by default) when there is one, else the display text counted in its own shape.
// Both count over 900 ms, one line with an ellipsis.
Item {
    id: root

    property string valueText
    property var numericValue
    property var formatter: null
    property zvTextStyle textStyle: ZvText.statValue()
    readonly property bool numeric: typeof numericValue === "number" && isFinite(numericValue)
    readonly property string shownText: numeric ? countUp.text : statValue.text

    implicitWidth: numeric ? countUp.implicitWidth : statValue.implicitWidth
    implicitHeight: numeric ? countUp.implicitHeight : statValue.implicitHeight

    ZvCountUp {
        id: countUp
        objectName: "figureCount"
        visible: root.numeric
        width: Math.min(implicitWidth, root.width)
        value: root.numeric ? root.numericValue : 0
        format: typeof root.formatter === "function" ? root.formatter : ZvStatNumbers.twoDecimals
        duration: 900
        textStyle: root.textStyle
    }
    ZvStatValue {
        id: statValue
        objectName: "figureText"
        visible: !root.numeric
        width: Math.min(implicitWidth, root.width)
        valueText: root.valueText
        textStyle: root.textStyle
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
