import QtQuick
import Orvantis.Ui

// A labelled value of the head office: the label in capitals over the selectable value, never cut.
Column {
    id: root

    property string label
    property string value
    property bool mono: false

    spacing: 2
    ZvLabel { width: parent.width; text: root.label.toUpperCase(); textStyle: ZvText.xxs(ZvTheme.textMuted, 600) }
    TextEdit {
        width: parent.width
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        text: root.value
        color: ZvTheme.textPrimary
        font.family: root.mono ? ZvText.mono().family : ZvText.sm().family
        font.pixelSize: 14
    }
}
