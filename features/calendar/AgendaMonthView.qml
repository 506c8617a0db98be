import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Calendar

// The month view: six weeks of seven day cells, Monday first. A cell lists the events that fit its
// height and a "+N en plus" link to the day's popover; a tap on an event opens it, a right click or
// a long press its menu; outside the mobile layout an event is dragged onto another day.
Rectangle {
    id: root

    property CalendarTabState tabState: null
    property CalendarPageState pageState: null
    property bool compact: false

    readonly property color gridColor: ZvTheme.isDark ? ZvTheme.border : "#EEF0F4"
    readonly property real headerHeight: weekdays.height
    readonly property real rowHeight: (height - headerHeight) / 6
    readonly property var cells: tabState ? (tabState.revision, tabState.anchor, tabState.monthCells(rowHeight, compact)) : []

    function dayStyle(color) {
        return root.compact ? ZvText.xxs(color, Font.DemiBold) : ZvText.xs(color, Font.DemiBold);
    }

    objectName: "agendaMonthView"
    radius: 14
    border.width: 1
    border.color: gridColor
    color: "transparent"
    clip: true

    AgendaContextMenu { id: contextMenu; pageState: root.pageState }

    Row {
        id: weekdays
        width: parent.width
        Repeater {
            model: root.tabState ? (root.tabState.revision, root.tabState.weekdayNames(true)) : []
            delegate: Rectangle {
                required property string modelData
                required property int index
                width: root.width / 7
                height: label.implicitHeight + (root.compact ? 16 : 20)
                color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F9FAFB"
                Rectangle { visible: index > 0; width: 1; height: parent.height; color: root.gridColor }
                ZvLabel {
                    id: label
                    anchors.centerIn: parent
                    width: parent.width - 4
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.toUpperCase()
                    textStyle: ZvText.sans("#94A3B8", 9, Font.Bold, 0, 0.5)
                }
            }
        }
    }

    Grid {
        y: root.headerHeight
        columns: 7
        Repeater {
            id: monthDays
            model: root.cells
            delegate: Rectangle {
                id: cell
                required property var modelData
                required property int index
                readonly property bool isToday: modelData.today
                readonly property Item keyTarget: dayHover
                objectName: "agendaMonthCell" + index
                width: root.width / 7
                height: root.rowHeight
                clip: true
                color: drop.containsDrag ? (ZvTheme.isDark ? "#406D28D9" : "#F5F3FF")
                     : isToday ? (ZvTheme.isDark ? "#59312E81" : "#F5F3FF")
                     : !modelData.inMonth ? (ZvTheme.isDark ? Qt.alpha(ZvTheme.surfaceAlt, 0.4) : "#FCFCFD")
                     : modelData.weekend ? (ZvTheme.isDark ? Qt.alpha(ZvTheme.surfaceAlt, 0.25) : "#FAFAFA") : "transparent"

                Rectangle { width: parent.width; height: 1; color: root.gridColor }
                Rectangle { visible: cell.index % 7 > 0; width: 1; height: parent.height; color: root.gridColor }

                ZvHover {
                    id: dayHover
                    objectName: "agendaMonthDay"
                    anchors.fill: parent
                    focusRadius: 0
                    onTapped: root.pageState.createAt(cell.modelData.date)
                    // The arrow keys move to the day beside or the same weekday a week away; Return or Space opens the
                    // new-event form on the day.
                    Keys.onPressed: event => {
                        const to = ZvCalendar.keyedDay(cell.index, event.key, event.modifiers, monthDays.count);
                        if (to < 0)
                            return;
                        event.accepted = true;
                        const target = monthDays.itemAt(to);
                        if (target)
                            target.keyTarget.forceActiveFocus(Qt.TabFocusReason);
                    }
                }
                DropArea {
                    id: drop
                    anchors.fill: parent
                    keys: ["agenda-event"]
                    onDropped: (d) => root.pageState.dropOnDay(d.source.eventId, cell.modelData.date)
                }

                // Today's number in a disc, indigo at the top left to violet at the bottom right, with its soft shadow.
                Item {
                    objectName: "agendaTodayDisc"
                    visible: cell.isToday
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4
                    width: root.compact ? 22 : 26
                    height: width
                    ZvBoxShadow {
                        anchors.fill: parent
                        anchors.margins: -extent
                        radius: parent.width / 2
                        color: "#666366F1"
                        offsetY: 2
                        blur: 8
                    }
                    ZvGradientBox {
                        anchors.fill: parent
                        radius: width / 2
                        gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    }
                    ZvLabel { anchors.centerIn: parent; text: cell.modelData.day; textStyle: ZvText.xs("white", Font.DemiBold) }
                }
                ZvLabel {
                    visible: !cell.isToday
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.rightMargin: root.compact ? 4 : 8
                    anchors.topMargin: root.compact ? 4 : 6
                    text: cell.modelData.day
                    textStyle: root.dayStyle(cell.modelData.inMonth ? (ZvTheme.isDark ? ZvTheme.textSecondary : "#475569")
                                                            : (ZvTheme.isDark ? ZvTheme.textFaint : "#CBD5E1"))
                }

                Column {
                    y: root.compact ? (cell.isToday ? 30 : 22) : (cell.isToday ? 34 : 28)
                    width: parent.width
                    Repeater {
                        model: cell.modelData.events
                        delegate: AgendaMonthLine {
                            width: cell.width
                            item: modelData
                            compact: root.compact
                            dragLayer: root
                            onOpen: root.pageState.edit(item.id)
                            onMenu: (anchor) => contextMenu.show(anchor, item)
                        }
                    }
                    Rectangle {
                        visible: cell.modelData.more > 0
                        objectName: "agendaMoreLink"
                        x: root.compact ? 2 : 4
                        width: moreText.implicitWidth + 12
                        height: moreText.implicitHeight + 2
                        radius: 6
                        color: ZvTheme.isDark ? (moreMouse.hovered ? "#666D28D9" : "#406D28D9") : (moreMouse.hovered ? "#EDE9FE" : "#F5F3FF")
                        // The count alone when the words would not fit in the cell (a phone's narrow columns).
                        ZvLabel {
                            id: moreWords
                            visible: false
                            text: qsTr("+{count} en plus").replace("{count}", cell.modelData.more)
                            textStyle: moreText.textStyle
                        }
                        ZvLabel {
                            id: moreText
                            anchors.centerIn: parent
                            text: moreWords.implicitWidth + 12 <= cell.width - 2 * parent.x ? moreWords.text : "+" + cell.modelData.more
                            textStyle: ZvText.sans(ZvTheme.isDark ? "#EDE9FE" : "#6D28D9", root.compact ? 9.5 : 11.5, Font.Bold)
                        }
                        ZvHover {
                            id: moreMouse
                            anchors.fill: parent
                            onTapped: ZvOverlays.popover(parent, Qt.resolvedUrl("AgendaDayPopover.qml"), {
                                "width": 260,
                                "properties": { "tabState": root.tabState, "pageState": root.pageState, "day": cell.modelData.date }
                            })
                        }
                    }
                }
            }
        }
    }
}
