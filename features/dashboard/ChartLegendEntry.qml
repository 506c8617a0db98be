import QtQuick
import Orvantis.Ui

// One entry of a chart legend: a 10 px rounded swatch in the series colour, then its label.
Row {
    id: root
    property color color
    property string label
    spacing: 6

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        radius: 3
        color: root.color
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        color: ZvTheme.textSecondary
        font.pixelSize: 11
    }
}
