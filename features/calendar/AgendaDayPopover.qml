import QtQuick
import Orvantis.Ui
import Orvantis.Calendar

// The popover of one day of the month view: the long date, then every event of the day; a tap on a
// row closes the popover and opens that event.
ZvPopoverPanel {
    id: root

    property CalendarTabState tabState: null
    property CalendarPageState pageState: null
    property var day
    readonly property var events: tabState ? (tabState.revision, tabState.dayEvents(day)) : []

    objectName: "agendaDayPopover"
    radius: 20
    padding: 0

    Column {
        width: 260

        Rectangle {
            width: parent.width
            height: header.implicitHeight + 16
            color: ZvTheme.isDark ? "#66312E81" : "#F5F3FF"
            ZvLabel {
                id: header
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                elide: Text.ElideRight
                text: root.tabState ? (root.tabState.revision, root.tabState.dayTitle(root.day)) : ""
                textStyle: ZvText.sm(ZvTheme.isDark ? "#C7D2FE" : "#4338CA", Font.Bold)
            }
        }
        Flickable {
            width: parent.width
            height: Math.min(list.implicitHeight + 12, 360)
            contentHeight: list.implicitHeight + 12
            clip: true
            Column {
                id: list
                x: 6
                y: 6
                width: parent.width - 12
                Repeater {
                    model: root.events
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "agendaDayPopoverRow"
                        width: list.width
                        height: rowContent.implicitHeight + 12
                        radius: 8
                        color: rowMouse.hovered ? (ZvTheme.isDark ? ZvTheme.hover : "#F5F3FF") : "transparent"
                        Row {
                            id: rowContent
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: modelData.color }
                            ZvLabel {
                                visible: !modelData.allDay
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.startText
                                textStyle: ZvText.xs(ZvTheme.textSecondary, Font.Bold)
                            }
                            ZvLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                width: list.width - 80
                                elide: Text.ElideRight
                                text: modelData.title
                                textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
                            }
                        }
                        ZvHover {
                            id: rowMouse
                            anchors.fill: parent
                            onTapped: {
                                const id = modelData.id;
                                const page = root.pageState;
                                ZvOverlay.close();
                                page.edit(id);
                            }
                        }
                    }
                }
            }
        }
    }
}
