import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.Dashboard

// One event of the agenda card: colour bar, title with the "Aujourd'hui" pill, the time (or
// "Journée entière"), the date when not today, the location link and the customer; edit and
// delete buttons shown on hover or while the keyboard is on them (always on narrow windows). A tap opens the calendar.
Item {
    id: root

    property var event: null
    // The page state the row navigates through (the dashboard's data controller).
    property QtObject pageState: null
    property bool isToday: false
    signal deleteRequested()

    readonly property string place: event && event.location ? String(event.location).trim() : ""
    readonly property string customer: event && event.customerName ? String(event.customerName) : ""
    readonly property bool narrow: !ZvBreakpoint.isDesktop(Window.width)
    readonly property bool showButtons: narrow || area.hovered || edit.hovered || remove.hovered || edit.focusShown || remove.focusShown

    objectName: "agendaRow"
    implicitHeight: Math.max(48, column.implicitHeight + 14)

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
        y: 7
        width: 4
        height: parent.height - 14
        radius: 2
        color: DashboardCards.hexColor(root.event ? root.event.color : null, "#3B82F6")
    }
    Column {
        id: column
        x: 20
        y: 7
        width: buttons.x - x - 8
        spacing: 3
        Row {
            width: parent.width
            spacing: 6
            ZvLabel {
                objectName: "agendaTitle"
                width: Math.min(implicitWidth, parent.width - (todayPill.visible ? todayPill.width + 6 : 0))
                text: root.event ? root.event.title : ""
                textFormat: Text.PlainText
                textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Rectangle {
                id: todayPill
                objectName: "agendaToday"
                visible: root.isToday
                width: todayText.implicitWidth + 12
                height: 18
                radius: 9
                color: "#DBEAFE"
                ZvLabel {
                    id: todayText
                    anchors.centerIn: parent
                    text: qsTr("Aujourd'hui")
                    textStyle: ZvText.sans("#2563EB", 10, 700)
                }
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            Row {
                spacing: 4
                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.regular(0xf017)
                    size: 10
                    color: ZvTheme.textFaint
                }
                ZvLabel {
                    objectName: "agendaTime"
                    text: !root.event ? "" : root.event.allDay ? qsTr("Journée entière") : DashboardCards.hm(root.event.start)
                    textStyle: ZvText.sans(ZvTheme.textFaint, 11)
                }
            }
            ZvLabel {
                objectName: "agendaDate"
                visible: !root.isToday && !!root.event
                // Written again in the interface's language when it changes.
                text: (ZvDates.language, root.event ? DashboardCards.dateShort(root.event.start) : "")
                textStyle: ZvText.sans(ZvTheme.textFaint, 11)
            }
            ZvLabel {
                objectName: "agendaPlace"
                visible: root.place.length > 0
                width: Math.min(implicitWidth, 160)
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
            ZvLabel {
                objectName: "agendaCustomer"
                visible: root.customer.length > 0
                text: root.customer
                textFormat: Text.PlainText
                textStyle: ZvText.sans("#3B82F6", 11)
            }
        }
    }
    Row {
        id: buttons
        x: root.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        opacity: root.showButtons ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        ZvIconButton {
            id: edit
            objectName: "agendaEdit"
            size: 28
            iconSize: 11
            tooltip: qsTr("Modifier")
            icon: ZvIcons.solid(0xf304)
            onClicked: root.pageState.go("/calendar")
        }
        ZvIconButton {
            id: remove
            objectName: "agendaDelete"
            size: 28
            iconSize: 11
            tooltip: qsTr("Supprimer")
            icon: ZvIcons.regular(0xf2ed)
            hoverIconColor: "#EF4444"
            onClicked: root.deleteRequested()
        }
    }
}
