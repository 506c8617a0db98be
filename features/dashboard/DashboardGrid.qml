import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The dashboard's tiles laid out from the layout controller's visible entries: on the wide grid
// in rows of 12 columns (a row of two or more stat cards shares one height), otherwise one tile
// per line across the width. The page gives the card of each tile: `cardFor(id)` answers a
// Component (or null), else `cards[id]`. The grid also ends edit mode on Escape while the focus
// is inside it, opens the tiles' menu and customise dialog, and scrolls to a tile on request.
FocusScope {
    id: grid

    property DashboardLayoutController controller
    property var cardFor: null
    property var cards: ({})
    property bool multiColumn: width >= 1024
    property real gap: 20

    signal dragMoved(point globalPosition)

    readonly property var catalogue: DashboardCatalog.widgets()
    readonly property var visibleIds: controller ? controller.visibleIds : []
    readonly property var placements: layoutTiles()

    objectName: "dashboardGrid"
    implicitHeight: placements.height

    function cardOf(id) {
        if (typeof cardFor === "function") {
            const found = cardFor(id);
            if (found)
                return found;
        }
        return cards && cards[id] ? cards[id] : emptyCard;
    }

    function tileAt(index) {
        return tiles.count > index ? tiles.itemAt(index) : null;
    }

    // { height, <id>: { x, y, width, height (−1: its own) } } from the rows of the visible entries.
    function layoutTiles() {
        const result = { "height": 0 };
        if (!controller)
            return result;
        const rows = controller.visibleRows;
        const rowCount = (controller.revision, rows.count);
        const W = width;
        const index = {};
        for (let i = 0; i < catalogue.length; ++i)
            index[catalogue[i].id] = i;
        let y = 0;
        for (let r = 0; r < rowCount; ++r) {
            const row = rows.get(r);
            const entries = row.entries;
            if (!multiColumn) {
                for (const entry of entries) {
                    const item = tileAt(index[entry.id]);
                    result[entry.id] = { "x": 0, "y": y, "width": W, "height": -1 };
                    y += (item ? item.implicitHeight : 0) + gap;
                }
                continue;
            }
            let x = 0;
            let tallest = 0;
            for (const entry of entries) {
                const w = DashboardCatalog.tileWidth(W, entry.span, gap);
                const item = tileAt(index[entry.id]);
                tallest = Math.max(tallest, item ? item.implicitHeight : 0);
                result[entry.id] = { "x": x, "y": y, "width": w, "height": -1 };
                x += w + gap;
            }
            if (row.fillHeight) {
                for (const entry of entries)
                    result[entry.id].height = tallest;
            }
            y += tallest + gap;
        }
        result.height = Math.max(0, y - gap);
        return result;
    }

    function openMenu(anchor, id) {
        const holder = menuComponent.createObject(grid, { "controller": controller, "tileId": id, "multiColumn": multiColumn });
        const request = ZvOverlays.menu(anchor, holder.entries, { "width": 300, "alignRight": true });
        if (request)
            request.completed.connect(() => holder.destroy());
        else
            holder.destroy();
        return request;
    }

    function openDialog(id) {
        return ZvOverlays.modal(dialogComponent, {
            "properties": { "controller": controller, "tileId": id, "multiColumn": multiColumn },
            "size": ZvModalSize.Sm,
            "showClose": false,
            "forceDialog": true,
            "padding": { "left": 0, "top": 0, "right": 0, "bottom": 0 }
        });
    }

    // Brings the tile's top edge to 30 % of the visible height of the enclosing scroll view.
    function scrollTo(id) {
        const item = controller ? controller.tileItem(id) : null;
        if (!item || !item.visible)
            return;
        let flick = grid.parent;
        while (flick && !(flick.contentY !== undefined && flick.contentHeight !== undefined && flick.flickableDirection !== undefined))
            flick = flick.parent;
        if (!flick)
            return;
        const top = item.mapToItem(flick.contentItem, 0, 0).y;
        const target = Math.max(0, Math.min(top - flick.height * 0.3, flick.contentHeight - flick.height));
        scroll.target = flick;
        scroll.to = target;
        scroll.restart();
    }

    // Escape is the grid's only while it is being edited; otherwise it goes on to the shell.
    Keys.onEscapePressed: event => {
        event.accepted = controller !== null && controller.editing;
        if (event.accepted)
            controller.editing = false;
    }

    Connections {
        target: grid.controller
        function onScrollRequested(id) {
            grid.scrollTo(id);
        }
    }

    NumberAnimation {
        id: scroll
        property: "contentY"
        duration: 420
        easing.type: Easing.OutCubic
    }

    Repeater {
        id: tiles
        model: grid.catalogue
        delegate: DashboardTile {
            required property var modelData
            readonly property var place: grid.placements[modelData.id]
            readonly property bool shown: grid.visibleIds.indexOf(modelData.id) >= 0

            visible: shown && place !== undefined
            x: place ? place.x : 0
            y: place ? place.y : 0
            width: place ? place.width : grid.width
            height: place && place.height >= 0 ? place.height : implicitHeight
            fillHeight: place !== undefined && place.height >= 0
            controller: grid.controller
            entry: grid.controller ? (grid.controller.revision, grid.controller.entry(modelData.id)) : null
            gridWidth: grid.width
            gap: grid.gap
            multiColumn: grid.multiColumn
            content: shown ? grid.cardOf(modelData.id) : null
            onMenuRequested: (anchor, tileId) => grid.openMenu(anchor, tileId)
            onDialogRequested: tileId => grid.openDialog(tileId)
            onDragMoved: p => grid.dragMoved(p)
        }
    }

    TapHandler {
        // While editing, a press inside the grid gives it the keyboard focus, so that Escape reaches it.
        enabled: grid.controller !== null && grid.controller.editing
        onTapped: grid.forceActiveFocus()
    }

    Component {
        id: emptyCard
        Item {}
    }
    Component {
        id: menuComponent
        DashboardTileMenu {}
    }
    Component {
        id: dialogComponent
        DashboardTileDialog {}
    }
}
