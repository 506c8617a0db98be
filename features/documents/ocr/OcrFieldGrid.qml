import QtQuick

// A row of fields: on a wide window three equal cells, top aligned (fewer fields leave empty
// cells); on a narrow one the fields stacked.
Item {
    id: root

    property bool wide: true
    default property alias cells: holder.data
    readonly property real cellWidth: wide ? (width - 24) / 3 : width

    implicitHeight: holder.implicitHeight
    height: implicitHeight

    Flow {
        id: holder
        width: root.width
        spacing: root.wide ? 12 : 10
        onChildrenChanged: root.layoutCells()
        Component.onCompleted: root.layoutCells()
    }
    onCellWidthChanged: layoutCells()
    function layoutCells() {
        for (let i = 0; i < holder.children.length; ++i)
            holder.children[i].width = root.cellWidth;
    }
}
