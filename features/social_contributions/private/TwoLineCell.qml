import QtQuick
import Orvantis.Ui

// A main line over a small muted line, each cut with an ellipsis.
Column {
    id: root

    property string first
    property string second
    property color firstColor: ZvTheme.textPrimary
    property int firstWeight: Font.DemiBold

    width: parent ? parent.width : implicitWidth
    ZvCellText {
        width: parent.width
        text: root.first
        textFormat: Text.PlainText
        color: root.firstColor
        font.weight: root.firstWeight
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    ZvCellText {
        width: parent.width
        text: root.second
        textFormat: Text.PlainText
        color: ZvTheme.textMuted
        font.pixelSize: 11
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
