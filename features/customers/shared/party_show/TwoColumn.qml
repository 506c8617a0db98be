import QtQuick
import Orvantis.Customers

// Two columns of stacked parts (leftParts, rightParts: Item already owns "left" and "right") that stand side by side when the width the parent gives is at
// least `breakpoint`, the right one taking (width - gap) × rightFraction; narrower, the left column
// comes first and the right one below it, both at the full width. 24 px between stacked parts.
//
//   TwoColumn {
//       width: parent.width
//       leftParts: [ contactCard, companyCard ]
//       rightParts: [ tagsCard, peppolCard ]
//   }
Item {
    id: root

    property list<Item> leftParts
    property list<Item> rightParts
    property real breakpoint: 1024
    property real rightFraction: 1 / 3
    property real gap: 24
    readonly property real spacing: 24

    readonly property bool sideBySide: PartyShowViews.twoColumnSideBySide(width, breakpoint)
    readonly property real rightWidth: sideBySide ? PartyShowViews.twoColumnRightWidth(width, gap, rightFraction) : width
    readonly property real leftWidth: sideBySide ? Math.max(0, width - gap - rightWidth) : width

    implicitHeight: sideBySide ? Math.max(leftColumn.implicitHeight, rightColumn.implicitHeight)
                               : leftColumn.implicitHeight + (leftColumn.implicitHeight > 0 && rightColumn.implicitHeight > 0 ? spacing : 0) + rightColumn.implicitHeight

    Column {
        id: leftColumn
        objectName: "twoColumnLeft"
        width: root.leftWidth
        spacing: root.spacing
        children: root.leftParts
        onChildrenChanged: root.stretch(leftColumn)
        onWidthChanged: root.stretch(leftColumn)
    }
    Column {
        id: rightColumn
        objectName: "twoColumnRight"
        x: root.sideBySide ? root.width - root.rightWidth : 0
        y: root.sideBySide ? 0 : leftColumn.implicitHeight + (leftColumn.implicitHeight > 0 ? root.spacing : 0)
        width: root.rightWidth
        spacing: root.spacing
        children: root.rightParts
        onChildrenChanged: root.stretch(rightColumn)
        onWidthChanged: root.stretch(rightColumn)
    }

    function stretch(column) {
        for (let i = 0; i < column.children.length; ++i)
            column.children[i].width = Qt.binding(() => column.width);
    }
}
