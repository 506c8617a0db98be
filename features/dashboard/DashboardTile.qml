import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// One tile of the dashboard grid around the card of its id. Outside edit mode: the card, an
// options button near the top-right corner and the customise dialog on a right click. In edit
// mode: the toolbar above the card (whose own controls then do not react), or the empty
// placeholder; the tile is a drag source and a drop target, and on the wide grid its right edge
// resizes it column by column.
Item {
    id: tile

    property DashboardLayoutController controller
    property var entry
    property real gridWidth: width
    property real gap: 20
    property bool multiColumn: true
    property Component content
    // Set by the grid in a row of stat cards that share one height.
    property bool fillHeight: false

    readonly property string tileId: entry ? entry.id : ""
    readonly property var tileInfo: DashboardCatalog.tileInfo(tileId)
    readonly property bool editing: controller ? controller.editing : false
    readonly property bool focused: controller ? controller.focusedId === tileId && tileId.length > 0 : false
    readonly property bool empty: controller ? (controller.revision, controller.isTileEmpty(tileId)) : false
    readonly property bool hovered: hover.hovered
    property bool optionsVisible: false
    // 1: a drop lands before the tile, 0: after it, -1: no compatible drag over the tile.
    property int dropSide: -1
    property bool resizing: false
    property real dragStartX: 0
    property int startSpan: 12
    readonly property bool horizontalDrop: multiColumn && entry !== undefined && entry !== null && entry.span < 12
    readonly property real inner: editing ? 6 : 0

    signal dragMoved(point globalPosition)
    // The options button was tapped: the grid opens the tile's menu below it.
    signal menuRequested(Item anchor, string tileId)
    // A right click outside edit mode: the grid opens the customise dialog.
    signal dialogRequested(string tileId)

    objectName: controller && tileId.length > 0 ? controller.keyOf(tileId) : ""
    implicitHeight: column.implicitHeight + 2 * inner
    // The height the tile needs, before a shared row height stretches it: what the grid's layout reads.
    readonly property real naturalHeight: (editing ? toolbar.height + column.spacing : 0) + body.natural + 2 * inner
    opacity: bodyDrag.dragging ? 0.35 : 1

    Component.onCompleted: if (controller && tileId.length > 0) controller.attachTile(tileId, tile)
    Component.onDestruction: if (controller) controller.detachTile(tileId, tile)
    onTileIdChanged: if (controller && tileId.length > 0) controller.attachTile(tileId, tile)
    onEditingChanged: optionsVisible = false

    Rectangle {
        id: frame
        objectName: "dashboardTileFrame"
        anchors.fill: parent
        radius: 18
        color: tile.editing && tile.hovered ? Qt.rgba(ZvTheme.accentSoft.r, ZvTheme.accentSoft.g, ZvTheme.accentSoft.b, ZvTheme.isDark ? 0.06 : 0.35) : "transparent"
        border.width: tile.focused ? 2 : (tile.editing && (tile.hovered || tile.resizing) ? 1.5 : 0)
        border.color: tile.focused ? "#8B5CF6" : "#A78BFA"
        Behavior on border.width { NumberAnimation { duration: 150 } }
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }

    Column {
        id: column
        x: tile.inner
        y: tile.inner
        width: tile.width - 2 * tile.inner
        spacing: 6

        // Built for edit mode only: a dashboard opened outside it does not pay for the bars of its tiles.
        Loader {
            id: toolbar
            active: tile.editing
            visible: active
            sourceComponent: Component {
                DashboardTileToolbar {
                    controller: tile.controller
                    entry: tile.entry
                    multiColumn: tile.multiColumn
                    maxWidth: column.width
                    onDragMoved: p => tile.dragMoved(p)
                }
            }
        }

        Item {
            id: body
            width: column.width
            readonly property real natural: card.item ? card.item.implicitHeight : 0
            height: tile.fillHeight ? Math.max(natural, tile.height - 2 * tile.inner - (tile.editing ? toolbar.height + column.spacing : 0)) : natural

            Loader {
                id: card
                objectName: "dashboardTileContent"
                width: parent.width
                height: parent.height
                enabled: !tile.editing
                sourceComponent: tile.editing && tile.empty ? placeholder : tile.content
                // A card that serves several ids learns which one it shows.
                onLoaded: if (item && item.tileId !== undefined) item.tileId = Qt.binding(() => tile.tileId)
            }

            // In edit mode the card's own controls do not react; the whole body drags the tile.
            DashboardTileDragSource {
                id: bodyDrag
                objectName: "dashboardTileBlocker"
                tileId: tile.tileId
                enabled: tile.editing
                feedback: Component { DashboardTileDragFeedback { tileInfo: tile.tileInfo } }
                onDragMoved: p => tile.dragMoved(p)
            }
        }
    }

    Component {
        id: placeholder
        DashboardTileEmpty {}
    }

    HoverHandler {
        id: hover
        onPointChanged: {
            if (tile.editing) {
                tile.optionsVisible = false;
                return;
            }
            const p = point.position;
            tile.optionsVisible = tile.width - p.x <= 110 && p.y <= 70;
        }
        onHoveredChanged: if (!hovered) tile.optionsVisible = false
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: !tile.editing
        onTapped: tile.dialogRequested(tile.tileId)
    }

    DropArea {
        objectName: "dashboardTileDrop"
        anchors.fill: parent
        enabled: tile.editing
        keys: ["orvantis-dashboard"]

        function sideAt(x, y) {
            return tile.horizontalDrop ? (x < width / 2 ? 1 : 0) : (y < height / 2 ? 1 : 0);
        }
        onEntered: drag => {
            const payload = drag.source ? drag.source.payload : null;
            if (!payload || payload.id === tile.tileId) {
                drag.accepted = false;
                return;
            }
            tile.dropSide = sideAt(drag.x, drag.y);
        }
        onPositionChanged: drag => {
            const side = sideAt(drag.x, drag.y);
            if (tile.dropSide !== -1 && side !== tile.dropSide)
                tile.dropSide = side;
        }
        onExited: tile.dropSide = -1
        onDropped: drop => {
            const payload = drop.source ? drop.source.payload : null;
            const before = tile.dropSide !== 0;
            tile.dropSide = -1;
            if (!payload || payload.id === tile.tileId)
                return;
            tile.controller.place(payload.id, tile.tileId, !before, payload.fromHidden);
            drop.accept();
        }
    }

    Rectangle {
        objectName: "dashboardTileDropBar"
        visible: tile.dropSide !== -1
        color: "#8B5CF6"
        radius: 2
        x: tile.horizontalDrop ? (tile.dropSide === 1 ? -12 : tile.width + 8) : 4
        y: tile.horizontalDrop ? 4 : (tile.dropSide === 1 ? -12 : tile.height + 8)
        width: tile.horizontalDrop ? 4 : tile.width - 8
        height: tile.horizontalDrop ? tile.height - 8 : 4
    }

    Item {
        id: resizeHandle
        objectName: "dashboardTileResize"
        visible: tile.editing && tile.multiColumn
        x: tile.width - 6
        width: 12
        height: tile.height

        Rectangle {
            anchors.centerIn: parent
            width: 5
            height: 44
            radius: 2.5
            color: tile.hovered || tile.resizing ? "#8B5CF6" : Qt.rgba(0xA7 / 255, 0x8B / 255, 0xFA / 255, 0.5)
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.SizeHorCursor
            hoverEnabled: true
            preventStealing: true
            onPressed: mouse => {
                tile.resizing = true;
                tile.dragStartX = mapToGlobal(mouse.x, mouse.y).x;
                tile.startSpan = tile.entry.span;
            }
            onPositionChanged: mouse => {
                if (!tile.resizing)
                    return;
                const dx = mapToGlobal(mouse.x, mouse.y).x - tile.dragStartX;
                const span = DashboardCatalog.resizedSpan(tile.tileId, tile.startSpan, dx, tile.gridWidth);
                const current = tile.controller.entry(tile.tileId);
                if (current && current.span !== span)
                    tile.controller.setSpan(tile.tileId, span, false);
            }
            onReleased: tile.endResize()
            onCanceled: tile.endResize()
            ZvTooltip { text: qsTr("Redimensionner (glisser)") }
        }
    }

    function endResize() {
        if (!resizing)
            return;
        resizing = false;
        controller.scheduleSave();
    }

    DashboardTileOptionsButton {
        id: optionsButton
        objectName: "dashboardTileOptions"
        visible: !tile.editing
        x: tile.width - width - 10
        y: 10
        opacity: tile.optionsVisible ? 1 : 0
        enabled: tile.optionsVisible
        Behavior on opacity { NumberAnimation { duration: 150 } }
        onClicked: tile.menuRequested(optionsButton, tile.tileId)
    }
}
