import QtQuick
import Orvantis.Ui

// Form fields in responsive columns: `columns` of them when the grid is at least minColumnsWidth
// wide, else one. Children fill the rows in order, one slot each; a ZvFormSpan takes a whole row,
// and a child that does not fit in what is left of a started row starts the next one. Cells are
// as wide as their slots, separated by columnSpacing and aligned to their top; rows are stacked
// with rowSpacing between them.
Item {
    id: grid

    default property alias fields: holder.data
    property int columns: 2
    property real columnSpacing: 16
    property real rowSpacing: 16
    property real minColumnsWidth: 560

    readonly property int columnCount: ZvFormLayout.columnCount(columns, width, minColumnsWidth)
    readonly property real slotWidth: Math.max(0, (width - (columnCount - 1) * columnSpacing) / columnCount)
    // The rows as lists of zvFormCell (index -1: an empty cell).
    property var rows: []

    objectName: "formGrid"
    implicitWidth: 600
    implicitHeight: {
        let h = 0;
        for (let r = 0; r < rows.length; ++r)
            h += (r > 0 ? rowSpacing : 0) + rowHeight(r);
        return h;
    }

    function _children() {
        const kids = [];
        for (let i = 0; i < holder.children.length; ++i)
            kids.push(holder.children[i]);
        return kids;
    }
    function rowHeight(r) {
        // A cell's binding from an earlier layout may ask for a row that no longer exists.
        if (r >= rows.length)
            return 0;
        const kids = _children();
        let h = 0;
        for (const cell of rows[r])
            if (cell.index >= 0 && cell.index < kids.length)
                h = Math.max(h, kids[cell.index].height);
        return h;
    }
    function rowTop(r) {
        let y = 0;
        for (let i = 0; i < r; ++i)
            y += rowHeight(i) + rowSpacing;
        return y;
    }
    function relayout() {
        const kids = _children();
        const next = ZvFormLayout.gridRows(kids.map(k => k.formSpan === true), columnCount);
        for (let r = 0; r < next.length; ++r) {
            for (const cell of next[r]) {
                if (cell.index < 0)
                    continue;
                const kid = kids[cell.index];
                const row = r;
                const first = cell.slot;
                const slots = cell.slots;
                kid.x = Qt.binding(() => first * (grid.slotWidth + grid.columnSpacing));
                kid.width = Qt.binding(() => slots * grid.slotWidth + (slots - 1) * grid.columnSpacing);
                kid.y = Qt.binding(() => grid.rowTop(row));
            }
        }
        rows = next;
    }

    onColumnCountChanged: relayout()
    Component.onCompleted: relayout()

    Item {
        id: holder
        width: grid.width
        height: grid.height
        onChildrenChanged: grid.relayout()
    }
}
