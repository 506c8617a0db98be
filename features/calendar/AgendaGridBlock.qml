import QtQuick
import Orvantis.Ui

// One block of the time grid: an event's piece in a day column, in the event's colour, with its
// times and title. A tap opens the event, a right click or a long press its menu; outside the
// mobile layout the block is dragged to move the event and its edges to change its start or end.
Rectangle {
    id: root

    property var item: ({})
    property Item grid: null
    property real columnWidth: 0
    property QtObject menu: null

    readonly property bool dragged: grid !== null && grid.dragId === item.id
    readonly property real snapped: dragged ? grid.tabState.snapPixels(grid.dragDy) : 0
    readonly property real baseTop: item.top
    readonly property real baseHeight: item.height
    readonly property real shownTop: !dragged || grid.dragMode === 2 ? baseTop + (dragged && grid.dragMode === 0 ? snapped : 0)
                                                                   : Math.min(baseTop + snapped, baseTop + baseHeight - 18)
    readonly property real shownHeight: !dragged ? baseHeight : grid.dragMode === 2 ? Math.max(18, baseHeight + snapped)
                                      : grid.dragMode === 1 ? baseHeight - (shownTop - baseTop) : baseHeight
    readonly property real subWidth: (columnWidth - 4) / item.columnCount
    readonly property real shift: dragged && grid.dragMode === 0 && grid.columns.length > 1 ? Math.round(grid.dragDx / grid.dayWidth) * grid.dayWidth : 0

    objectName: "agendaBlock"
    x: 2 + item.column * subWidth + shift
    y: shownTop
    width: subWidth - (item.columnCount > 1 ? 1 : 0)
    height: Math.max(shownHeight - 1, 16)
    radius: 8
    color: item.color
    border.width: item.columnCount > 1 ? 1 : 0
    border.color: Qt.alpha(ZvTheme.surface, 0.9)
    opacity: dragged ? 0.85 : 1
    z: dragged ? 10 : 0
    clip: true

    // The block's shadow, beside it in the day column (the block clips its own children): light at rest, deeper while
    // the block is dragged.
    ZvBoxShadow {
        parent: root.parent
        x: root.x - extent
        y: root.y - extent
        z: root.z - 0.5
        width: root.width + 2 * extent
        height: root.height + 2 * extent
        visible: root.visible
        opacity: root.opacity
        radius: root.radius
        color: root.dragged ? "#33000000" : "#14000000"
        offsetY: root.dragged ? 6 : 1
        blur: root.dragged ? 16 : 2
    }

    Column {
        x: 6
        y: 3
        width: parent.width - 12
        visible: root.shownHeight >= 30
        ZvLabel {
            width: parent.width
            elide: Text.ElideRight
            opacity: 0.9
            text: root.item.timeText
            textStyle: ZvText.sans(root.item.onColor, 11, Font.Bold)
        }
        ZvLabel {
            width: parent.width
            // A column narrower than a short word (a week on a phone) keeps one elided line instead of a letter per line.
            wrapMode: width < 56 ? Text.NoWrap : Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: Math.max(1, Math.floor((root.shownHeight - 22) / 15))
            text: root.item.title
            textStyle: ZvText.sans(root.item.onColor, 12, Font.DemiBold, 1.25)
        }
    }
    ZvLabel {
        visible: root.shownHeight < 30
        x: 6
        y: 2
        width: parent.width - 12
        elide: Text.ElideRight
        text: root.item.startText + " " + root.item.title
        textStyle: ZvText.sans(root.item.onColor, 11, Font.DemiBold)
    }

    // Tab reaches the block and Space or Enter opens the event; the pointer's gestures are the mouse area's above it.
    ZvHover {
        objectName: "agendaBlockKeys"
        anchors.fill: parent
        focusRadius: root.radius
        onTapped: root.grid.pageState.edit(root.item.id)
    }
    MouseArea {
        objectName: "agendaBlockPointer"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onClicked: (e) => e.button === Qt.RightButton ? root.menu.show(root, root.item) : root.grid.pageState.edit(root.item.id)
        onPressAndHold: root.menu.show(root, root.item)
        onPressedChanged: if (!root.grid.compact) root.grid.blockPressed = pressed
    }
    DragHandler {
        id: move
        enabled: !root.grid.compact
        target: null
        onActiveChanged: {
            if (active) {
                root.grid.dragId = root.item.id;
                root.grid.dragMode = 0;
                root.grid.dragDx = 0;
                root.grid.dragDy = 0;
            } else if (root.grid.dragId === root.item.id) {
                root.grid.endDrag();
            }
        }
        onTranslationChanged: if (active) { root.grid.dragDx = translation.x; root.grid.dragDy = translation.y; }
        onCanceled: root.grid.dragId = null
    }
    Repeater {
        model: root.grid.compact ? [] : [
            { "mode": 1, "shown": root.item.startsHere },
            { "mode": 2, "shown": root.item.endsHere }
        ]
        delegate: Item {
            required property var modelData
            visible: modelData.shown
            objectName: modelData.mode === 1 ? "agendaBlockTop" : "agendaBlockBottom"
            width: root.width
            height: 6
            y: modelData.mode === 1 ? 0 : root.height - 6
            HoverHandler { cursorShape: Qt.SizeVerCursor }
            DragHandler {
                target: null
                enabled: parent.visible
                xAxis.enabled: false
                onActiveChanged: {
                    if (active) {
                        root.grid.dragId = root.item.id;
                        root.grid.dragMode = modelData.mode;
                        root.grid.dragDx = 0;
                        root.grid.dragDy = 0;
                    } else if (root.grid.dragId === root.item.id) {
                        root.grid.endDrag();
                    }
                }
                onTranslationChanged: if (active) root.grid.dragDy = translation.y
                onCanceled: root.grid.dragId = null
            }
        }
    }
}
