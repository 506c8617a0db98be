import QtQuick
import Orvantis.Ui

// A party's code: monospace, or indigo medium when highlighted; "-" when empty.
ZvLabel {
    id: root

    property string code
    property bool highlighted: false
    readonly property string shown: (code || "").trim()

    objectName: "codeCell"
    text: shown.length > 0 ? shown : "-"
    textFormat: Text.PlainText
    textStyle: shown.length === 0 ? ZvText.s13(ZvTheme.textFaint)
             : highlighted ? ZvText.s13(ZvTheme.isDark ? "white" : "#4338CA", 500)
             : ZvText.mono(ZvTheme.textSecondary, 12)
    elide: Text.ElideRight
    maximumLineCount: 1
}
