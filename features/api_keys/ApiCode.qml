import QtQuick
import Orvantis.Ui

// An inline code chip: the text in monospace on a small tinted background.
Rectangle {
    id: root

    property string text
    property color textColor: ZvTheme.textPrimary

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 6
    radius: 4
    color: ZvTheme.surfaceAlt
    border.width: 1
    border.color: ZvTheme.border

    TextEdit {
        id: label
        anchors.centerIn: parent
        text: root.text
        readOnly: true
        selectByMouse: true
        font.family: "monospace"
        font.pixelSize: 11
        color: root.textColor
    }
}
