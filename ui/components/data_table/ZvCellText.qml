import QtQuick
import Orvantis.Ui

// The default text of a table cell: Inter 13, weight 400, 18 px lines, the primary text colour;
// it wraps when its column is narrower than the text (set elide and maximumLineCount to cut it).
ZvLabel {
    textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 400, 18 / 13)
    wrapMode: Text.Wrap
}
