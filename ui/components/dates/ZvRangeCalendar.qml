import QtQuick
import Orvantis.Ui

// The month grid of a range: six weeks from the Monday on or before the 1st, under the weekday
// names. It holds nothing: the owner passes the month, the range, the hover day and the last
// selectable day, and hears tapped(day), hovered(day) when the pointer enters an enabled cell,
// unhovered(day) when it leaves it and exited() when it leaves the whole grid. Days reach the signals
// as "yyyy-MM-dd" texts.
Item {
    id: root

    property var month: new Date()
    property var start: null
    property var end: null
    property var hover: null
    property var lastSelectableDay: null
    property real cellHeight: 42
    // False: no cell reacts to taps.
    property bool tappable: true

    // The owner may pass the cells itself (a single-date picker with two bounds).
    property var days: ZvCalendar.grid(month, start, end, hover, lastSelectableDay)
    readonly property real cellWidth: width / 7

    signal tapped(string day)
    signal hovered(string day)
    signal unhovered(string day)
    signal exited

    objectName: "rangeCalendar"
    implicitWidth: 7 * 44
    implicitHeight: header.height + 8 + 6 * (cellHeight + 4)

    HoverHandler {
        id: area
        onHoveredChanged: if (!hovered) root.exited()
    }

    Row {
        id: header
        objectName: "rangeCalendarHeader"
        width: parent.width
        Repeater {
            model: ZvDates.weekdayHeader(ZvDates.language)
            ZvLabel {
                objectName: "weekday" + index
                width: root.cellWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textStyle: ZvText.sans(ZvTheme.isDark ? ZvTheme.textMuted : "#FF94A3B8", 11, 600, 1.3, 0.44)
            }
        }
    }

    Grid {
        id: grid
        y: header.height + 8
        width: parent.width
        columns: 7

        // The cells stay while the days change (a hover day, a tap), so the one under the pointer
        // keeps its press: a model of the count, each cell reading its day.
        Repeater {
            model: root.days.length

            Item {
                id: cell

                required property int index
                readonly property var day: root.days[index]
                readonly property var look: ZvCalendar.look(day, hover.hovered)

                objectName: "day" + index
                width: root.cellWidth
                height: root.cellHeight + 4

                Item {
                    id: box
                    objectName: "dayBox"
                    y: 2
                    width: parent.width
                    height: root.cellHeight
                    clip: cell.look.gradient && !(cell.look.roundLeft && cell.look.roundRight)

                    ZvBoxShadow {
                        visible: cell.look.gradient
                        anchors.fill: parent
                        anchors.margins: -extent
                        color: "#596366F1"
                        offsetY: 4
                        blur: 12
                        radius: 12
                    }
                    // Ends of a range round only their outer side: the box overhangs the square side and is clipped.
                    ZvGradientBox {
                        objectName: "dayGradient"
                        visible: cell.look.gradient
                        x: cell.look.roundLeft ? 0 : -cell.look.radius
                        width: parent.width + (cell.look.roundLeft ? 0 : cell.look.radius) + (cell.look.roundRight ? 0 : cell.look.radius)
                        height: parent.height
                        radius: cell.look.radius
                        gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    }
                    Rectangle {
                        objectName: "dayFill"
                        visible: !cell.look.gradient
                        anchors.fill: parent
                        radius: cell.look.radius
                        color: cell.look.fill
                        border.width: cell.look.borderWidth
                        border.color: cell.look.border
                    }
                    ZvLabel {
                        objectName: "dayNumber"
                        anchors.centerIn: parent
                        text: cell.day.day
                        textStyle: ZvText.sans(cell.look.text, 13, cell.look.weight, 1.0)
                    }
                }

                ZvHover {
                    id: hover
                    objectName: "dayHover"
                    anchors.fill: parent
                    active: !cell.day.disabled && root.tappable
                    onTapped: root.tapped(cell.day.key)
                    onHoveredChanged: hovered ? root.hovered(cell.day.key) : root.unhovered(cell.day.key)
                }
            }
        }
    }
}
