import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// A one-line table cell: extra-small (semibold when bold) in the given or the body colour, or the muted 10 px
// monospace face.
ZvLabel {
    property bool bold: false
    property bool mono: false
    property color tone: ZvTheme.textSecondary
    property bool alignRight: false

    elide: Text.ElideRight
    maximumLineCount: 1
    horizontalAlignment: alignRight ? Text.AlignRight : Text.AlignLeft
    textStyle: mono ? ZvText.mono(ZvTheme.textMuted, 10) : ZvText.xs(tone, bold ? Font.DemiBold : Font.Normal)
}
