import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// One block of the customise drawer's mini-map: the tile in miniature. A click highlights the
// tile and scrolls the page to it; the block drags onto other blocks or grid tiles, and takes
// drops on its left or right half.
Item {
    id: block

    property DashboardLayoutController controller
    property var entry

    readonly property string tileId: entry ? entry.id : ""
    readonly property var tileInfo: DashboardCatalog.tileInfo(tileId)
    readonly property bool statKind: tileInfo ? tileInfo.statKind : false
    readonly property bool focused: controller ? controller.focusedId === tileId : false
    property int dropSide: -1

    signal dragMoved(point globalPosition)

    objectName: "dashboardMiniBlock-" + tileId
    height: 30
    opacity: drag.dragging ? 0.3 : 1

    Component {
        id: faceComponent
        DashboardMiniMapFace { tileInfo: block.tileInfo; span: block.entry ? block.entry.span : 12; focused: false }
    }
    DashboardMiniMapFace {
        anchors.fill: parent
        tileInfo: block.tileInfo
        span: block.entry ? block.entry.span : 12
        focused: block.focused
    }

    ZvTooltip {
        text: block.tileInfo ? qsTr(block.tileInfo.sourceTitle) : ""
    }
    ZvHover {
        anchors.fill: parent
        focusRadius: 6
        // The drag source above shows the open hand: the block is pressed and dragged alike.
        cursorShape: Qt.OpenHandCursor
        onTapped: {
            block.controller.focus(block.tileId);
            block.controller.scrollTo(block.tileId);
        }
    }
    DashboardTileDragSource {
        id: drag
        tileId: block.tileId
        fromMiniMap: true
        feedbackOpacity: 0.9
        hotSpot: Qt.point(20, 15)
        feedback: Component { DashboardMiniMapFace { width: 140; height: 30; tileInfo: block.tileInfo; span: 12; focused: false } }
        onDragMoved: p => block.dragMoved(p)
    }
    DropArea {
        anchors.fill: parent
        keys: ["orvantis-dashboard"]
        onEntered: drag => {
            const payload = drag.source ? drag.source.payload : null;
            if (!payload || payload.id === block.tileId) {
                drag.accepted = false;
                return;
            }
            block.dropSide = drag.x < width / 2 ? 1 : 0;
        }
        onPositionChanged: drag => {
            if (block.dropSide !== -1)
                block.dropSide = drag.x < width / 2 ? 1 : 0;
        }
        onExited: block.dropSide = -1
        onDropped: drop => {
            const payload = drop.source ? drop.source.payload : null;
            const before = block.dropSide !== 0;
            block.dropSide = -1;
            if (!payload || payload.id === block.tileId)
                return;
            block.controller.place(payload.id, block.tileId, !before, payload.fromHidden);
            drop.accept();
        }
    }
    Rectangle {
        visible: block.dropSide !== -1
        color: "#8B5CF6"
        radius: 1.5
        width: 3
        x: block.dropSide === 1 ? -3.5 : block.width + 0.5
        y: 2
        height: block.height - 4
    }
}
