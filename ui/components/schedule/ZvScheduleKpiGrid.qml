import QtQuick
import Orvantis.Ui

// The KPI cards of a schedule page in a responsive grid (four columns from 1100 px, two from 560, else
// one; 24 px apart), or while loading one skeleton card per gradient of `skeletons`.
Item {
    id: root

    property bool loading: false
    property var skeletons: []
    property real cardHeight: 124
    readonly property int columns: ZvSchedule.kpiColumns(width)
    readonly property real cellWidth: ZvSchedule.cellWidth(width, columns, 24)
    default property alias cards: cardsGrid.data

    objectName: "schedKpiGrid"
    implicitHeight: loading ? skeletonGrid.implicitHeight : cardsGrid.implicitHeight

    function _layout() {
        for (let i = 0; i < cardsGrid.children.length; ++i) {
            const card = cardsGrid.children[i];
            card.width = Qt.binding(() => root.cellWidth);
            if (card.height <= 0)
                card.height = Qt.binding(() => root.cardHeight);
        }
    }

    Grid {
        id: cardsGrid
        objectName: "schedKpiCards"
        width: root.width
        visible: !root.loading
        columns: root.columns
        columnSpacing: 24
        rowSpacing: 24
        onChildrenChanged: root._layout()
    }
    Grid {
        id: skeletonGrid
        objectName: "schedKpiSkeletons"
        width: root.width
        visible: root.loading
        columns: root.columns
        columnSpacing: 24
        rowSpacing: 24
        Repeater {
            model: root.loading ? root.skeletons : []
            ZvKpiSkeleton {
                required property var modelData
                width: root.cellWidth
                height: root.cardHeight
                gradient: modelData
            }
        }
    }
}
