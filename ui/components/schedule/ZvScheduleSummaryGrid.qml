import QtQuick
import Orvantis.Ui

// Summary cells in a responsive grid: four columns from 520 px, else two; 16 px apart across, 12 down.
Grid {
    id: root

    readonly property real cellWidth: ZvSchedule.cellWidth(width, columns, 16)

    objectName: "schedSummaryGrid"
    columns: ZvSchedule.summaryColumns(width)
    columnSpacing: 16
    rowSpacing: 12
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i)
            children[i].width = Qt.binding(() => root.cellWidth);
    }
}
