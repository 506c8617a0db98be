import QtQuick
import Orvantis.Ui

// A white A4 portrait sheet (at most 794 wide, at least 1123 high, growing with its content) with
// margins of 75, or 28 when it is narrower than 560; the terms are one continuous sheet.
Item {
    id: root

    default property alias content: inner.data
    readonly property real margin: width >= 560 ? 75 : 28
    readonly property real contentWidth: width - 2 * margin

    implicitHeight: Math.max(1123, inner.childrenRect.height + 2 * margin)

    // Two soft shadows under the paper.
    Rectangle {
        x: 5; y: 20 + 5; width: parent.width - 10; height: parent.height - 10
        radius: 4
        color: Qt.rgba(0, 0, 0, 0.06)
    }
    Rectangle {
        x: 3; y: 8 + 3; width: parent.width - 6; height: parent.height - 6
        radius: 4
        color: Qt.rgba(0, 0, 0, 0.05)
    }
    Rectangle {
        anchors.fill: parent
        color: "white"
        radius: 4
        border.width: 1
        border.color: "#FFE5E7EB"
    }
    Item {
        id: inner
        x: root.margin
        y: root.margin
        width: root.contentWidth
    }
}
