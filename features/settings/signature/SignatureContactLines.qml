import QtQuick

// The contact lines of the signature preview: a bold letter in the accent colour, then the value.
Column {
    id: root

    property var lines: []
    property color primary
    property color textColor
    property int align: Qt.AlignLeft

    spacing: 2

    Repeater {
        model: root.lines
        Row {
            required property var modelData
            anchors.horizontalCenter: root.align === Qt.AlignHCenter ? parent.horizontalCenter : undefined
            spacing: 4
            Text {
                width: Math.max(14, implicitWidth)
                text: parent.modelData.letter
                textFormat: Text.PlainText
                font.family: "Arial"
                font.pixelSize: 12
                font.bold: true
                color: root.primary
            }
            Text {
                text: parent.modelData.value
                textFormat: Text.PlainText
                font.family: "Arial"
                font.pixelSize: 12
                color: parent.modelData.accent ? root.primary : root.textColor
            }
        }
    }
}
