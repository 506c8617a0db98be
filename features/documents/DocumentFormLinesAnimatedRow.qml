import QtQuick
import Orvantis.Ui

// A row of the lines list: grows in from zero height at its top, fades in and slides down from 8 %
// of its height when it is first shown (260 ms, ease-out cubic). Raised while dragged.
Item {
    id: root

    default property alias content: holder.data
    property bool raised: false
    property real shiftY: 0
    property real progress: 0

    objectName: "linesAnimatedRow"
    implicitHeight: holder.childrenRect.height
    height: implicitHeight * progress
    clip: progress < 1

    NumberAnimation on progress {
        id: entrance
        objectName: "linesRowEntrance"
        from: 0
        to: 1
        duration: 260
        easing.type: Easing.OutCubic
    }

    Rectangle {
        objectName: "linesRowRaised"
        anchors.fill: holder
        anchors.margins: -2
        y: holder.y
        visible: opacity > 0
        opacity: root.raised ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        radius: ZvRadius.rMd
        color: ZvTheme.surface
        border.width: 1
        border.color: "#42000000"
    }
    Item {
        id: holder
        width: root.width
        height: childrenRect.height
        y: root.shiftY - (1 - root.progress) * 0.08 * root.implicitHeight
        opacity: root.progress
    }
}
