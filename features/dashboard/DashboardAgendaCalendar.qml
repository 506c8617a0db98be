import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The agenda card's month calendar: month title with previous/next buttons, weekday letters, the
// days (today in blue, the picked day in light blue, a dot where an event starts); a tap on a day
// of the month picks it or, picked already, clears the choice.
Column {
    id: root

    property DashboardCardFeeds feeds: null
    property date month
    signal shift(int delta)

    // Read again whenever the feeds change (the dots follow the agenda feed).
    readonly property var cells: feeds ? (feeds.agendaEvents, feeds.monthCells(month)) : []
    readonly property real cellWidth: (width - 6) / 7

    objectName: "agendaCalendar"
    spacing: 4

    Item {
        width: root.width
        height: 28
        ZvIconButton {
            objectName: "previousMonth"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xf053)
            size: 26
            onClicked: root.shift(-1)
        }
        ZvLabel {
            objectName: "monthTitle"
            anchors.centerIn: parent
            text: root.feeds ? (root.feeds.language, root.feeds.calendarTitle(root.month)) : ""
            textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600)
        }
        ZvIconButton {
            objectName: "nextMonth"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xf054)
            size: 26
            onClicked: root.shift(1)
        }
    }

    Grid {
        columns: 7
        columnSpacing: 1
        rowSpacing: 1
        Repeater {
            model: root.feeds ? (root.feeds.language, root.feeds.calendarWeekdays()) : []
            ZvLabel {
                required property var modelData
                width: root.cellWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textStyle: ZvText.sans(ZvTheme.textMuted, 10, 600)
            }
        }
        Repeater {
            model: root.cells
            Rectangle {
                id: cell
                required property var modelData
                readonly property bool selected: !!root.feeds && root.feeds.selectedDay.getTime() === modelData.date.getTime()
                objectName: "day_" + modelData.day + (modelData.inMonth ? "" : "_out")
                width: root.cellWidth
                height: Math.round(root.cellWidth * 0.85)
                radius: 6
                color: !modelData.inMonth ? "transparent" : modelData.today ? "#2563EB" : selected ? "#DBEAFE" : dayArea.hovered ? ZvTheme.hover : "transparent"
                ZvLabel {
                    anchors.centerIn: parent
                    text: String(cell.modelData.day)
                    opacity: cell.modelData.inMonth ? 1 : 0.6
                    textStyle: ZvText.sans(!cell.modelData.inMonth ? ZvTheme.textMuted : cell.modelData.today ? "white" : cell.selected ? "#1D4ED8" : ZvTheme.textPrimary,
                        11, cell.modelData.inMonth && (cell.modelData.today || cell.selected) ? 700 : 400)
                }
                Rectangle {
                    visible: cell.modelData.hasEvents
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    width: 4
                    height: 4
                    radius: 2
                    color: cell.modelData.today && cell.modelData.inMonth ? "white" : "#3B82F6"
                }
                ZvHover {
                    id: dayArea
                    anchors.fill: parent
                    enabled: cell.modelData.inMonth
                    onTapped: root.feeds.toggleDay(cell.modelData.date)
                }
            }
        }
    }
}
