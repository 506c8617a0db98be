import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// An event row of the today card: colour bar, title, the time ("Journée" for a whole day, else
// start - end) and the location link; a tap opens the calendar, the location opens directions.
Item {
    id: root

    property var event: null
    // The page state the row navigates through (the dashboard's data controller).
    property QtObject pageState: null

    readonly property string timeText: {
        if (!event)
            return ""
        if (event.allDay)
            return qsTr("Journée")
        const start = DashboardCards.hm(event.start)
        return event.end ? start + " - " + DashboardCards.hm(event.end) : start
    }
    readonly property string place: event && event.location ? String(event.location).trim() : ""

    objectName: "todayEventRow"
    implicitHeight: column.implicitHeight + 12

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: area.hovered ? ZvTheme.hover : "transparent"
    }
    ZvHover {
        id: area
        anchors.fill: parent
        onTapped: root.pageState.go("/calendar")
    }
    Rectangle {
        x: 8
        y: 6
        width: 4
        height: parent.height - 12
        radius: 2
        color: DashboardCards.hexColor(root.event ? root.event.color : null, "#3B82F6")
    }
    Column {
        id: column
        x: 20
        y: 6
        width: parent.width - 28
        ZvLabel {
            width: parent.width
            text: root.event ? root.event.title : ""
            textFormat: Text.PlainText
            textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 500)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Row {
            width: parent.width
            spacing: 8
            ZvLabel {
                id: time
                objectName: "eventTime"
                text: root.timeText
                textStyle: ZvText.sans(ZvTheme.textMuted, 11)
            }
            ZvLabel {
                objectName: "eventPlace"
                visible: root.place.length > 0
                width: Math.min(implicitWidth, parent.width - time.width - 8)
                text: "⌖ " + root.place
                textFormat: Text.PlainText
                textStyle: ZvText.sans("#3B82F6", 11)
                maximumLineCount: 1
                elide: Text.ElideRight
                ZvHover {
                    anchors.fill: parent
                    onTapped: DashboardCards.openDirections(root.pageState ? root.pageState.context : null, root.place)
                }
            }
        }
    }
}
