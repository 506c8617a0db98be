import QtQuick
import Orvantis.Ui

// List card skeletons: five rows with ranks, three rows without, and a single row.
Rectangle {
    id: root
    implicitHeight: grid.height + 48
    color: ZvTheme.pageBg

    readonly property bool wide: width >= 768

    property real cardWidth: 0

    // The cards take their width and every positioner places its items before the scene's
    // height is read.
    onWidthChanged: {
        cardWidth = wide ? (width - 48 - 16) / 2 : width - 48
        settle(grid)
    }
    function settle(item) {
        for (let i = 0; i < item.children.length; ++i)
            settle(item.children[i])
        if (typeof item.forceLayout === "function")
            item.forceLayout()
    }

    Grid {
        id: grid
        x: 24
        y: 24
        columns: root.wide ? 2 : 1
        spacing: 16

        ZvListCardSkeleton {
            width: root.cardWidth
            rows: 5
            withRank: true
        }
        ZvListCardSkeleton {
            width: root.cardWidth
            rows: 3
        }
        ZvListCardSkeleton {
            width: root.cardWidth
            rows: 1
        }
    }
}
