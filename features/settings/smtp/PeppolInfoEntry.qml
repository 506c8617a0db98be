import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One company detail of the Peppol request: the label in small upper case over the value ("-" when
// empty), monospaced when asked. Values are the shop's own settings, shown as plain text.
Column {
    property var entry

    spacing: 4
    ZvLabel { text: entry ? String(entry.label).toUpperCase() : ""; textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
    ZvLabel {
        objectName: "peppolInfoValue"
        width: parent.width
        text: entry ? entry.value : ""
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        font.family: entry && entry.mono ? ZvText.mono().family : font.family
        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
    }
}
