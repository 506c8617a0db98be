import QtQuick
import Orvantis.Ui

// The size menu of the terms editor: the seven sizes; the current one is highlighted and a choice
// closes the popover with its number.
Column {
    id: root

    property var labels: []
    property int current: 3

    objectName: "legalFontSizeMenu"
    width: 96
    padding: 4

    Repeater {
        model: root.labels
        Rectangle {
            required property string modelData
            required property int index
            objectName: "legalFontSize_" + (index + 1)
            width: root.width - 8
            height: 28
            radius: 6
            color: index + 1 === root.current ? ZvTheme.accentSoft : (rowHover.hovered ? ZvTheme.hover : "transparent")
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                x: 10
                text: parent.modelData
                textStyle: ZvText.xs(index + 1 === root.current ? ZvTheme.accentText : ZvTheme.textPrimary, 500)
            }
            ZvHover {
                id: rowHover
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onTapped: ZvOverlay.close(parent.index + 1)
            }
        }
    }
}
