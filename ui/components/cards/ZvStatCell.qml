import QtQuick
import Orvantis.Ui

// A cell of the figure bands' grid: the paddings, and the hairline borders on the left (not
// the first cell of its line) and on top (not the first line).
Item {
    id: root

    property bool leftBorder: false
    property bool topBorder: false
    default property alias content: holder.data

    implicitHeight: holder.childrenRect.height + 20 + 18

    Item {
        id: holder
        x: 22
        y: 20
        width: Math.max(0, root.width - 44)
        height: childrenRect.height
    }
    Rectangle {
        objectName: "statCellLeftBorder"
        visible: root.leftBorder
        width: 1
        height: parent.height
        color: "#26FFFFFF"
    }
    Rectangle {
        objectName: "statCellTopBorder"
        visible: root.topBorder
        width: parent.width
        height: 1
        color: "#26FFFFFF"
    }
}
