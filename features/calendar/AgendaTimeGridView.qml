import QtQuick
import Orvantis.Ui
import Orvantis.Calendar

// The day and week views: a row of day labels, the all-day row, then 24 hours at 72 px an hour in
// which timed events are blocks placed by their wall clock, overlapping ones side by side. Today's
// column shows the current time; an empty slot asks for a new event; outside the mobile layout a
// block is moved by dragging it and resized by its edges, in quarters of an hour.
Rectangle {
    id: root

    property CalendarTabState tabState: null
    property CalendarPageState pageState: null
    property bool compact: false

    readonly property color gridColor: ZvTheme.isDark ? ZvTheme.border : "#EEF0F4"
    readonly property real gutter: 56
    property int minuteTick: 0
    readonly property var columns: tabState ? (tabState.revision, tabState.days, minuteTick, tabState.gridColumns(compact)) : []
    readonly property real dayWidth: columns.length > 0 ? (width - gutter) / columns.length : 0

    // The drag in progress: the event's id, its mode (0 move, 1 top edge, 2 bottom edge) and the
    // pointer's movement since it began.
    property var dragId: null
    property int dragMode: 0
    property real dragDx: 0
    property real dragDy: 0
    // A block is pressed (outside the compact layout): the grid does not scroll meanwhile.
    property bool blockPressed: false

    function endDrag() {
        if (root.dragId === null)
            return;
        const id = root.dragId;
        root.dragId = null;
        root.pageState.endDrag(id, root.dragMode, root.dragDx, root.dragDy, root.dayWidth, root.columns.length);
    }

    objectName: "agendaTimeGrid"
    radius: 14
    border.width: 1
    border.color: gridColor
    color: "transparent"
    clip: true

    AgendaContextMenu { id: contextMenu; pageState: root.pageState }

    Timer {
        interval: 60000
        repeat: true
        running: true
        onTriggered: root.minuteTick++
    }
    // Each new period or view starts scrolled at 06:00.
    Connections {
        target: root.tabState
        function onPeriodChanged() { hours.contentY = 432; root.dragId = null; }
    }

    Column {
        id: frame
        anchors.fill: parent

        Row {
            id: labels
            width: parent.width
            Rectangle { width: root.gutter; height: labelRow.height; color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F9FAFB" }
            Row {
                id: labelRow
                Repeater {
                    model: root.columns
                    delegate: Rectangle {
                        required property var modelData
                        width: root.dayWidth
                        height: dayLabel.implicitHeight + 20
                        color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F9FAFB"
                        Rectangle { width: 1; height: parent.height; color: root.gridColor }
                        ZvLabel {
                            id: dayLabel
                            anchors.centerIn: parent
                            width: parent.width - 4
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: modelData.label
                            textStyle: ZvText.sans(modelData.today ? "#6D28D9" : "#94A3B8", 9, Font.Bold, 0, 0.4)
                        }
                    }
                }
            }
        }

        Item {
            id: allDayRow
            width: parent.width
            height: Math.max(30, chips.height) + 3
            Rectangle { width: parent.width; height: 1; color: root.gridColor }
            Rectangle { y: parent.height - 2; width: parent.width; height: 2; color: root.gridColor }
            ZvLabel {
                x: 0
                width: root.gutter - 6
                y: 8
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WordWrap
                text: qsTr("Toute la journée")
                textStyle: ZvText.xxs("#94A3B8", Font.DemiBold)
            }
            Row {
                id: chips
                x: root.gutter
                y: 1
                Repeater {
                    model: root.columns
                    delegate: Rectangle {
                        id: allDayCell
                        required property var modelData
                        width: root.dayWidth
                        height: Math.max(30, chipColumn.implicitHeight + 4)
                        color: modelData.today ? (ZvTheme.isDark ? "#40312E81" : "#F5F3FF") : "transparent"
                        Rectangle { width: 1; height: parent.height; color: root.gridColor }
                        ZvHover {
                            anchors.fill: parent
                            onTapped: root.pageState.createAt(allDayCell.modelData.date)
                        }
                        Column {
                            id: chipColumn
                            x: 3
                            y: 2
                            width: parent.width - 6
                            spacing: 2
                            Repeater {
                                model: allDayCell.modelData.allDay
                                delegate: Rectangle {
                                    required property var modelData
                                    objectName: "agendaAllDayChip"
                                    width: chipColumn.width
                                    height: chipText.implicitHeight + 6
                                    radius: 6
                                    color: modelData.color
                                    ZvLabel {
                                        id: chipText
                                        x: 6
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width - 12
                                        elide: Text.ElideRight
                                        text: modelData.title
                                        textStyle: ZvText.sans(modelData.onColor, 11.5, Font.DemiBold)
                                    }
                                    // Tab reaches the chip and Space or Enter opens the event; the pointer's gestures are the mouse area's above it.
                                    ZvHover {
                                        objectName: "agendaAllDayChipKeys"
                                        anchors.fill: parent
                                        focusRadius: parent.radius
                                        onTapped: root.pageState.edit(modelData.id)
                                    }
                                    MouseArea {
                                        objectName: "agendaAllDayChipPointer"
                                        anchors.fill: parent
                                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: (e) => e.button === Qt.RightButton ? contextMenu.show(parent, modelData) : root.pageState.edit(modelData.id)
                                        onPressAndHold: contextMenu.show(parent, modelData)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Flickable {
            id: hours
            objectName: "agendaHours"
            width: parent.width
            height: parent.height - labels.height - allDayRow.height
            contentHeight: 1728
            contentY: 432
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // A press on a block is the start of its move or resize, never a scroll of the grid (the
            // grid would take the drag before the block's handler saw it pass the threshold).
            interactive: root.dragId === null && !root.blockPressed

            Repeater {
                model: 23
                delegate: ZvLabel {
                    required property int index
                    x: root.gutter - 6 - width
                    y: 72 * (index + 1) - 7
                    text: (index + 1 < 10 ? "0" : "") + (index + 1) + ":00"
                    textStyle: ZvText.sans("#94A3B8", 9, Font.DemiBold)
                }
            }

            Row {
                x: root.gutter
                Repeater {
                    model: root.columns
                    delegate: Item {
                        id: column
                        required property var modelData
                        required property int index
                        width: root.dayWidth
                        height: 1728
                        z: root.columns.length - index

                        Rectangle {
                            anchors.fill: parent
                            color: column.modelData.today ? (ZvTheme.isDark ? "#33312E81" : "#99F5F3FF") : "transparent"
                        }
                        Rectangle { width: 1; height: parent.height; color: root.gridColor }
                        Repeater {
                            model: 47
                            delegate: Rectangle {
                                required property int index
                                y: 36 * (index + 1)
                                width: column.width
                                height: 1
                                color: (index + 1) % 2 === 0 ? root.gridColor : Qt.alpha(root.gridColor, 0.5)
                            }
                        }
                        MouseArea {
                            objectName: "agendaSlots"
                            anchors.fill: parent
                            onClicked: (e) => root.pageState.createAt(root.tabState.slotStart(column.modelData.date, e.y))
                        }
                        Repeater {
                            model: column.modelData.blocks
                            delegate: AgendaGridBlock {
                                item: modelData
                                grid: root
                                columnWidth: column.width
                                menu: contextMenu
                            }
                        }
                        Item {
                            visible: column.modelData.today
                            readonly property var now: (root.minuteTick, new Date())
                            y: (now.getHours() * 60 + now.getMinutes()) * 1.2 - 1
                            width: column.width
                            height: 7
                            Rectangle { width: 7; height: 7; radius: 3.5; color: "#6366F1"; y: -2.75 }
                            Rectangle { x: 7; width: parent.width - 7; height: 1.5; color: "#6366F1" }
                        }
                    }
                }
            }
        }
    }
}
