import QtQuick
import Orvantis.Ui

// A paragraph of placeholder lines: each as wide as the block (the last one 60 % of it), every
// second line 2 lower, 10 apart. Without a width it is 240 wide.
Item {
    id: root

    property int lines: 3
    property real lineHeight: 12

    readonly property int count: Math.max(0, lines)
    readonly property real evenHeight: Math.max(0, lineHeight)
    readonly property real oddHeight: Math.max(0, lineHeight - 2)

    // The top of line i: the lines above it and their gaps (placed by hand, since a column would
    // skip a line of no height).
    function lineTop(i) {
        return Math.ceil(i / 2) * evenHeight + Math.floor(i / 2) * oddHeight + 10 * i
    }

    implicitWidth: 240
    implicitHeight: count > 0 ? lineTop(count) - 10 : 0

    Repeater {
        model: root.count

        ZvSkeleton {
            objectName: "skeletonLine" + index
            y: root.lineTop(index)
            width: index === root.count - 1 ? root.width * 0.6 : root.width
            height: index % 2 === 1 ? root.oddHeight : root.evenHeight
            radius: 8
        }
    }
}
