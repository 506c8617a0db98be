import QtQuick
import Orvantis.Ui

// A row of the lines list: grows in from zero height at its top, fades in and slides down from 8 %
// of its height when it is first shown (260 ms, ease-out cubic), unless it is built again for a
// line scrolled back into view (entrance false). Raised while dragged.
Item {
    id: root

    default property alias content: holder.data
    property bool raised: false
    property real shiftY: 0
    property bool entrance: true
    property real progress: 0

    objectName: "linesAnimatedRow"
    implicitHeight: holder.childrenRect.height
    height: implicitHeight * progress
    clip: progress < 1

    Component.onCompleted: if (!entrance) progress = 1

    NumberAnimation on progress {
        objectName: "linesRowEntrance"
        running: root.entrance
        from: 0
        to: 1
        duration: 260
        easing.type: Easing.OutCubic
    }

    // Raised while dragged: a shadow of elevation 6 under the row's own surface.
    Item {
        objectName: "linesRowRaised"
        anchors.fill: holder
        visible: opacity > 0
        opacity: root.raised ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            color: "#42000000"
            offsetY: 3
            blur: 12
            radius: ZvRadius.rMd
        }
        Rectangle {
            anchors.fill: parent
            radius: ZvRadius.rMd
            color: ZvTheme.surface
        }
    }
    Item {
        id: holder
        width: root.width
        height: childrenRect.height
        y: root.shiftY - (1 - root.progress) * 0.08 * root.implicitHeight
        opacity: root.progress
    }
}
