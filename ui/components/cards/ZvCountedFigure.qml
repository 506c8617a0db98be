import QtQuick
import Orvantis.Ui

// The figure of a statistics card: the numeric value counted up through the formatter (two
// decimals by default) when there is one, else the display text counted in its own shape.
// Both count over 900 ms on one line; a figure wider than the card shrinks its type (down to
// 40 %) rather than being cut, and only past that ends with an ellipsis. The type is sized once,
// on the final text with each digit as wide as the widest: the digits are proportional, so on
// its way the count shows texts wider than the one it ends on ("333 828,05" before
// "337 761,50"), and none of them is cut. A null numeric value is a figure that was not read: it
// shows "—", never 0.
Item {
    id: root

    property string valueText
    property var numericValue
    property var formatter: null
    property zvTextStyle textStyle: ZvText.statValue()
    readonly property bool numeric: typeof numericValue === "number" && isFinite(numericValue)
    readonly property bool notRead: numericValue === null
    readonly property string displayText: notRead ? "—" : valueText
    readonly property string shownText: numeric ? countUp.text : statValue.text
    readonly property int minimumPixelSize: Math.max(9, Math.round(textStyle.size * 0.4))
    // The size the figure is drawn at: the style's while every text of its count fits the width, smaller (to the minimum)
    // when not.
    readonly property real fittedPixelSize: {
        const natural = finalMetrics.advanceWidth;
        if (root.width <= 0 || natural <= root.width)
            return textStyle.size;
        return Math.max(minimumPixelSize, Math.floor(textStyle.size * (root.width - 1) / natural));
    }

    implicitWidth: Math.ceil(finalMetrics.advanceWidth) + 1
    // One line: its font's height. A text's own implicit height lays the text out when read, and a figure that the
    // language's change writes anew would tell its height changed while this binding reads it.
    implicitHeight: Math.ceil(lineMetrics.height)

    ZvCountUp {
        id: countUp
        objectName: "figureCount"
        visible: root.numeric
        width: root.width
        value: root.numeric ? root.numericValue : 0
        format: typeof root.formatter === "function" ? root.formatter : ZvStatNumbers.twoDecimals
        duration: 900
        textStyle: root.textStyle
        font.pixelSize: root.fittedPixelSize
    }
    ZvStatValue {
        id: statValue
        objectName: "figureText"
        visible: !root.numeric
        width: root.width
        valueText: root.displayText
        textStyle: root.textStyle
        maximumLineCount: 1
        font.pixelSize: root.fittedPixelSize
        elide: Text.ElideRight
    }
    // The final text (the count ends on it) at the style's size, each digit replaced by the widest: as wide as the
    // widest text the count passes through.
    TextMetrics {
        id: finalMetrics
        font.family: root.textStyle.family
        font.pixelSize: root.textStyle.size
        font.weight: root.textStyle.weight
        font.letterSpacing: root.textStyle.letterSpacing
        text: root.numeric ? countUp.format(root.numericValue).replace(/[0-9]/g, digits.widest)
            : statValue.number.valid ? root.displayText.replace(/[0-9]/g, digits.widest) : root.displayText
    }
    FontMetrics {
        id: lineMetrics
        font: root.numeric ? countUp.font : statValue.font
    }
    FontMetrics {
        id: digits
        font: finalMetrics.font
        // Given the font, so that the binding follows it.
        readonly property string widest: widestDigit(font)
        function widestDigit(measured) {
            let widest = "0";
            for (const digit of "123456789") {
                if (advanceWidth(digit) > advanceWidth(widest))
                    widest = digit;
            }
            return widest;
        }
    }
}
