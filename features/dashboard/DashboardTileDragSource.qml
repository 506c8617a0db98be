import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// Makes its parent a source of dashboard drags: a press and move carries { id, fromHidden,
// fromMiniMap } to the dashboard's drop areas (tiles, mini-map blocks, the drawer's hide zone),
// with the feedback component under the pointer at the hot spot. Each move reports the pointer's
// global position through dragMoved.
Item {
    id: source

    property string tileId
    property bool fromHidden: false
    property bool fromMiniMap: false
    property Component feedback
    property point hotSpot: Qt.point(24, 18)
    property real feedbackOpacity: 1
    readonly property bool dragging: handler.active

    signal dragMoved(point globalPosition)

    anchors.fill: parent

    HoverHandler {
        enabled: source.enabled
        cursorShape: Qt.OpenHandCursor
    }

    DragHandler {
        id: handler
        objectName: "dashboardDragHandler"
        target: null
        enabled: source.enabled
        // The scroll view around the grid must not take a started drag over.
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        cursorShape: Qt.ClosedHandCursor
        onActiveChanged: {
            if (active) {
                proxy.follow(centroid.scenePosition);
                proxy.dragging = true;
            } else {
                proxy.Drag.drop();
                proxy.dragging = false;
            }
        }
        onCentroidChanged: {
            if (!active)
                return;
            proxy.follow(centroid.scenePosition);
            const global = source.mapToGlobal(source.mapFromItem(null, centroid.scenePosition.x, centroid.scenePosition.y));
            source.dragMoved(global);
        }
    }

    Item {
        id: proxy
        objectName: "dashboardDragProxy"

        property bool dragging: false
        readonly property var payload: ({ "id": source.tileId, "fromHidden": source.fromHidden, "fromMiniMap": source.fromMiniMap })

        function follow(scenePoint) {
            const p = parent.mapFromItem(null, scenePoint.x, scenePoint.y);
            x = p.x - source.hotSpot.x;
            y = p.y - source.hotSpot.y;
        }

        parent: source.Window.window ? source.Window.window.contentItem : source
        z: 10000
        visible: dragging
        opacity: source.feedbackOpacity
        width: face.item ? face.item.implicitWidth : 0
        height: face.item ? face.item.implicitHeight : 0
        Drag.active: dragging
        Drag.keys: ["orvantis-dashboard"]
        Drag.hotSpot: source.hotSpot
        Drag.source: proxy

        Loader {
            id: face
            active: proxy.dragging
            sourceComponent: source.feedback
        }
    }
}
