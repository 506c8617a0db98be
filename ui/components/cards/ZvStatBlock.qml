import QtQuick
import Orvantis.Ui

// The dashboard's wide figure band: columns (ZvStatColumn) laid out in as many per line as the
// width allows for the minimum column width; the cells of a line share its width and take the
// height of the tallest. Needs a bounded width.
ZvGradientCard {
    id: root

    property list<QtObject> columns
    property real minimumColumnWidth: 230
    readonly property int perLine: ZvStatLayout.perLine(width, minimumColumnWidth, columns.length)
    readonly property int lineCount: ZvStatLayout.lineCount(width, minimumColumnWidth, columns.length)

    padding: 0
    radius: 20
    glow: false
    motion: true

    Column {
        objectName: "statLines"
        width: parent.width
        Repeater {
            model: root.lineCount
            delegate: Row {
                id: line
                required property int index
                readonly property int cells: ZvStatLayout.cellsOnLine(root.width, root.minimumColumnWidth, root.columns.length, index)
                objectName: "statLine" + index
                width: root.width
                height: {
                    let tallest = 0
                    for (let i = 0; i < children.length; ++i)
                        tallest = Math.max(tallest, children[i].implicitHeight)
                    return tallest
                }
                Repeater {
                    model: line.cells
                    delegate: ZvStatCell {
                        id: cell
                        required property int index
                        readonly property QtObject column: root.columns[line.index * root.perLine + index]
                        objectName: "statCell" + (line.index * root.perLine + index)
                        width: line.width / line.cells
                        height: line.height
                        leftBorder: index > 0
                        topBorder: line.index > 0
                        ZvStatColumnView {
                            width: parent.width
                            column: cell.column
                        }
                    }
                }
            }
        }
    }
}
