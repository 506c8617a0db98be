import QtQuick
import Orvantis.Ui

// The placeholder of a ZvStatBlock: the same grid of cells for the column count, each holding
// translucent shapes for the label, the value and the detail lines.
ZvGradientCard {
    id: root

    property int columnCount: 4
    property int lineCount: 3
    property real minimumColumnWidth: 230
    readonly property int perLine: ZvStatLayout.perLine(width, minimumColumnWidth, columnCount)

    padding: 0
    radius: 20
    glow: false
    motion: true

    Column {
        objectName: "statSkeletonLines"
        width: parent.width
        Repeater {
            model: ZvStatLayout.lineCount(root.width, root.minimumColumnWidth, root.columnCount)
            delegate: Row {
                id: line
                required property int index
                readonly property int cells: ZvStatLayout.cellsOnLine(root.width, root.minimumColumnWidth, root.columnCount, index)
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
                        objectName: "statSkeletonCell" + (line.index * root.perLine + index)
                        width: line.width / line.cells
                        height: line.height
                        leftBorder: index > 0
                        topBorder: line.index > 0
                        Column {
                            width: parent.width
                            Row {
                                spacing: 8
                                ZvSkeleton { circle: true; width: 14; height: 14; translucent: true }
                                ZvSkeleton { width: 110; height: 10; radius: 5; translucent: true; anchors.verticalCenter: parent.verticalCenter }
                            }
                            Item { width: 1; height: 10 }
                            ZvSkeleton { width: 150; height: 40; radius: 10; translucent: true }
                            Item { width: 1; height: 12 }
                            Repeater {
                                model: root.lineCount
                                delegate: Item {
                                    id: bars
                                    required property int index
                                    readonly property real endWidth: index % 2 === 0 ? 48 : 60
                                    width: parent.width
                                    height: 10 + 6
                                    ZvSkeleton { width: Math.max(0, bars.width - 24 - bars.endWidth); height: 10; radius: 5; translucent: true }
                                    ZvSkeleton { x: bars.width - bars.endWidth; width: bars.endWidth; height: 10; radius: 5; translucent: true }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
