import QtQuick
import Orvantis.Ui

// Items side by side in a rounded box, a thin separator between neighbours.
Rectangle {
    id: root

    default property alias items: row.data

    implicitWidth: row.implicitWidth + 8
    implicitHeight: 34
    radius: 16
    color: ZvTheme.surface
    border.color: ZvTheme.border

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 9
    }
    Repeater {
        model: Math.max(0, row.children.length - 1)
        delegate: Rectangle {
            required property int index
            readonly property Item after: row.children[index]
            x: row.x + (after ? after.x + after.width : 0) + 4
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 20
            color: ZvTheme.border
        }
    }
}
