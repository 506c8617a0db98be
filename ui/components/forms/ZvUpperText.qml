import QtQuick
import Orvantis.Ui

// A caption in capitals (the text as given, upper-cased), weight 600, on one line with an ellipsis.
ZvLabel {
    id: root

    property string caption
    property real fontSize: 11
    property color captionColor: ZvTheme.textMuted
    property real tracking: 0.05

    objectName: "upperText"
    text: caption.toUpperCase()
    textStyle: ZvText.upper(captionColor, fontSize, tracking, 600)
    elide: Text.ElideRight
    maximumLineCount: 1
}
