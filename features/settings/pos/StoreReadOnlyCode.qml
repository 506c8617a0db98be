import QtQuick
import Orvantis.Ui

// A value that cannot be changed: its label and note, then the value in a bordered box, selectable
// and in monospace.
Column {
    id: root

    property string label
    property string hint
    property string value

    spacing: 6

    Row {
        spacing: 6
        ZvLabel { text: root.label; textStyle: ZvText.xs(ZvTheme.textSecondary, 600) }
        ZvLabel { text: root.hint; textStyle: ZvText.xxs(ZvTheme.textMuted); anchors.baseline: parent.children[0].baseline }
    }
    Rectangle {
        width: root.width
        height: 40
        radius: 10
        color: ZvTheme.surfaceAlt
        border.width: 1
        border.color: ZvTheme.border
        TextEdit {
            objectName: "storeReadOnlyCodeValue"
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            text: root.value
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            font.family: ZvText.mono().family
            font.pixelSize: 13
            color: ZvTheme.textPrimary
        }
    }
}
