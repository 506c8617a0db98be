import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The dashboard's tiles laid out by DashboardGridLayout from the layout controller's visible
// entries: on the wide grid in rows of 12 columns (a row of two or more stat cards shares one
// height), otherwise one tile per line across the width. The page gives the card of each tile: `cardFor(id)` answers a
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

    objectName: "dashboardGrid"
    implicitHeight: tilesLayout.implicitHeight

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

    // The tiles' positions, widths and shared row heights are set by the layout item, once per frame at most; it
    // also lets the tiles build their cards a few at a time, so that frames keep coming while the grid fills.
    DashboardGridLayout {
        id: tilesLayout
        objectName: "dashboardGridLayout"
        width: grid.width
        height: implicitHeight
        controller: grid.controller
        gap: grid.gap
        multiColumn: grid.multiColumn

        Repeater {
            id: tiles
            model: grid.catalogue
            delegate: DashboardTile {
                required property var modelData
                readonly property bool shown: grid.visibleIds.indexOf(modelData.id) >= 0

                visible: false
                controller: grid.controller
                entry: grid.controller ? (grid.controller.revision, grid.controller.entry(modelData.id)) : null
                gridWidth: grid.width
                gap: grid.gap
                multiColumn: grid.multiColumn
                // Built once the layout lets the tile in, a few tiles a frame in their visible order.
                readonly property bool revealed: tilesLayout.revealedIds.indexOf(modelData.id) >= 0
                content: shown && revealed ? grid.cardOf(modelData.id) : null
                onMenuRequested: (anchor, tileId) => grid.openMenu(anchor, tileId)
                onDialogRequested: tileId => grid.openDialog(tileId)
                onDragMoved: p => grid.dragMoved(p)
            }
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
