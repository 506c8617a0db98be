import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.Onboarding

// The cards of a step in rows of `columns` equal cells (8 apart), every card of a row as tall as
// the row's tallest; one column when the window is at most 480 wide. The cards are the children.
Item {
    id: root

    property int columns: 2
    property real spacing: 8
    readonly property real windowWidth: Window.width > 0 ? Window.width : 1280
    readonly property int usedColumns: windowWidth <= 480 ? 1 : Math.max(1, columns)
    default property alias cards: holder.data

    implicitHeight: holder.layoutHeight

    Item {
        id: holder
        width: root.width
        property real layoutHeight: 0

        function relayout() {
            const cells = [];
            for (let i = 0; i < children.length; ++i) {
                if (children[i].visible && children[i].delegate === undefined)
                    cells.push(children[i]);
            }
            const n = root.usedColumns;
            const cellWidth = (root.width - (n - 1) * root.spacing) / n;
            let y = 0;
            for (let start = 0; start < cells.length; start += n) {
                let rowHeight = 0;
                for (let c = 0; c < n && start + c < cells.length; ++c)
                    rowHeight = Math.max(rowHeight, cells[start + c].implicitHeight);
                for (let c = 0; c < n && start + c < cells.length; ++c) {
                    const card = cells[start + c];
                    card.x = c * (cellWidth + root.spacing);
                    card.y = y;
                    card.width = cellWidth;
                    card.height = rowHeight;
                }
                y += rowHeight + root.spacing;
            }
            layoutHeight = cells.length > 0 ? y - root.spacing : 0;
        }

        property var watched: []
        function watch() {
            for (let i = 0; i < children.length; ++i) {
                const card = children[i];
                if (watched.indexOf(card) >= 0)
                    continue;
                watched.push(card);
                card.implicitHeightChanged.connect(() => Qt.callLater(holder.relayout));
                card.visibleChanged.connect(() => Qt.callLater(holder.relayout));
            }
            relayout();
        }

        onChildrenChanged: watch()
        Component.onCompleted: watch()
    }
    onWidthChanged: holder.relayout()
    onUsedColumnsChanged: holder.relayout()

}
