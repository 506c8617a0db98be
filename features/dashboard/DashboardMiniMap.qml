import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The arrangement in miniature: the visible tiles in the grid's rows, one block per tile.
Rectangle {
    id: map

    property DashboardLayoutController controller

    signal dragMoved(point globalPosition)

    readonly property real innerWidth: width - 16

    objectName: "dashboardMiniMap"
    implicitHeight: rows.implicitHeight + 16
    radius: 12
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F9FAFB"
    border.color: ZvTheme.border
    border.width: 1

    Column {
        id: rows
        x: 8
        y: 8
        width: map.innerWidth
        spacing: 4
        Repeater {
            model: map.controller ? map.controller.visibleRows : []
            delegate: Row {
                required property var modelData
                spacing: 4
                Repeater {
                    model: parent.modelData.entries
                    delegate: DashboardMiniMapBlock {
                        required property var modelData
                        controller: map.controller
                        entry: modelData
                        width: (map.innerWidth - 44) / 12 * modelData.span + 4 * (modelData.span - 1)
                        onDragMoved: p => map.dragMoved(p)
                    }
                }
            }
        }
    }
}
