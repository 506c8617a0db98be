import QtQuick
import Orvantis.Ui

// One event of a month cell: a bar in the event's colour for an all-day or multi-day event, else a
// row with its colour dot, start time and title. A tap opens it, a right click or a long press asks
// for its menu; outside the mobile layout it can be dragged onto another day.
Item {
    id: root
    objectName: "agendaMonthLine"

    property var item: ({})
    property bool compact: false

    signal open()
    signal menu(Item anchor)

    readonly property real side: compact ? 2 : 4

    implicitHeight: compact ? 17 : 22
    opacity: drag.active ? 0.4 : 1

    // A spanning event's bar lies on a light shadow.
    ZvBoxShadow {
        visible: root.item.spanning === true
        x: chip.x - extent
        y: chip.y - extent
        width: chip.width + 2 * extent
        height: chip.height + 2 * extent
        radius: chip.radius
        color: "#14000000"
        offsetY: 1
        blur: 2
    }
    Rectangle {
        id: chip
        x: root.side
        y: 1.5
        width: root.width - 2 * root.side
        height: root.height - 3
        radius: root.compact ? 5 : 8
        color: root.item.spanning ? root.item.color : (mouse.containsMouse ? (ZvTheme.isDark ? ZvTheme.hover : "#F5F3FF") : "transparent")

        Row {
            visible: !root.item.spanning
            anchors.verticalCenter: parent.verticalCenter
            x: root.compact ? 3 : 6
            width: parent.width - 2 * x
            spacing: root.compact ? 3 : 5
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: root.compact ? 6 : 8
                height: width
                radius: width / 2
                color: root.item.color || "#3B82F6"
            }
            ZvLabel {
                visible: !root.compact
                anchors.verticalCenter: parent.verticalCenter
                text: root.item.startText || ""
                textStyle: ZvText.sans(ZvTheme.textSecondary, 12.5, Font.Bold)
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                elide: Text.ElideRight
                text: root.item.title || ""
                textStyle: ZvText.sans(ZvTheme.textPrimary, root.compact ? 10 : 12.5, Font.DemiBold)
            }
        }
        ZvLabel {
            visible: root.item.spanning === true
            anchors.verticalCenter: parent.verticalCenter
            x: root.compact ? 4 : 6
            width: parent.width - 2 * x
            elide: Text.ElideRight
            text: root.item.barText || ""
            textStyle: ZvText.sans(root.item.onColor || "white", root.compact ? 10 : 12.5, Font.DemiBold)
        }
    }

    // The drag moves a card of its own, lifted onto the drag layer so that no cell clips it; a drop
    // reads the event's id from it.
    property Item dragLayer: null

    // Tab reaches the event and Space or Enter opens it; the pointer's gestures are the mouse area's above it.
    ZvHover {
        objectName: "agendaMonthLineKeys"
        anchors.fill: parent
        focusRadius: 6
        onTapped: root.open()
    }
    MouseArea {
        id: mouse
        objectName: "agendaMonthLinePointer"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onClicked: (e) => e.button === Qt.RightButton ? root.menu(root) : root.open()
        onPressAndHold: root.menu(root)
    }
    DragHandler {
        id: drag
        enabled: !root.compact
        target: card
        onActiveChanged: {
            if (active) {
                const at = root.mapToItem(root.dragLayer, 0, 0);
                card.parent = root.dragLayer;
                card.x = at.x;
                card.y = at.y;
            } else {
                card.Drag.drop();
                card.parent = root;
                card.x = 0;
                card.y = 0;
            }
        }
    }
    Rectangle {
        id: card
        readonly property var eventId: root.item.id
        visible: drag.active
        ZvBoxShadow {
            z: -1
            anchors.fill: parent
            anchors.margins: -extent
            radius: parent.radius
            color: "#29000000"
            offsetY: 6
            blur: 16
        }
        width: Math.min(180, dragTitle.implicitWidth + 16)
        height: dragTitle.implicitHeight + 8
        radius: 8
        opacity: 0.85
        color: root.item.color || "#3B82F6"
        Drag.active: drag.active
        Drag.keys: ["agenda-event"]
        Drag.hotSpot.x: 8
        Drag.hotSpot.y: 8
        ZvLabel {
            id: dragTitle
            anchors.centerIn: parent
            width: Math.min(164, implicitWidth)
            elide: Text.ElideRight
            text: root.item.title || ""
            textStyle: ZvText.sans(root.item.onColor || "white", 12, Font.DemiBold)
        }
    }
}
