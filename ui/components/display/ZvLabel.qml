import QtQuick
import Orvantis.Ui

// A text in one of the kit's text styles; outside strings are shown as plain text.
Text {
    property zvTextStyle textStyle: ZvText.sm(ZvTheme.textPrimary)

    font.family: textStyle.family
    font.pixelSize: textStyle.size
    font.weight: textStyle.weight
    font.letterSpacing: textStyle.letterSpacing
    font.underline: textStyle.underline
    color: textStyle.color
    lineHeightMode: textStyle.lineHeightPx > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textStyle.lineHeightPx > 0 ? textStyle.lineHeightPx : 1.0
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
