import QtQuick
import Orvantis.Ui

// The drag handle of a line: a 28 × 36 grip with the grab cursor. Pressing and moving it reports the
// pointer's vertical position in the coordinates of `space`, which the lines card turns into a move.
Item {
    id: root

    property Item space: null

    signal dragStarted(real y)
    signal dragMoved(real y)
    signal dragEnded(real y)

    objectName: "lineDragHandle"
    width: 28
    height: 36

    ZvIcon {
        anchors.centerIn: parent
        icon: "drag_indicator"
        size: 18
        color: area.pressed ? ZvTheme.accent : ZvTheme.textFaint
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        preventStealing: true
        function spaceY(mouse) { return root.space ? mapToItem(root.space, mouse.x, mouse.y).y : mouse.y; }
        onPressed: mouse => root.dragStarted(spaceY(mouse))
        onPositionChanged: mouse => root.dragMoved(spaceY(mouse))
        onReleased: mouse => root.dragEnded(spaceY(mouse))
        onCanceled: root.dragEnded(NaN)
    }
}
