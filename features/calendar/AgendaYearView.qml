import QtQuick
import Orvantis.Ui
import Orvantis.Calendar

// The year view: the twelve months as small calendars, one to three side by side. A day with
// events carries up to three dots and a tooltip listing them; a tap on any day opens it in the day view.
Item {
    id: root

    property CalendarTabState tabState: null

    readonly property color gridColor: ZvTheme.isDark ? ZvTheme.border : "#EEF0F4"
    readonly property int perLine: Math.max(1, Math.min(3, Math.floor(width / 350)))
    readonly property real monthWidth: (width - 16 * (perLine - 1)) / perLine
    readonly property var months: tabState ? (tabState.revision, tabState.anchor, tabState.yearMonths()) : []

    objectName: "agendaYearView"
    implicitHeight: flow.implicitHeight

    Flow {
        id: flow
        width: root.width
        spacing: 16

        Repeater {
            model: root.months
            delegate: Column {
                id: month
                required property var modelData
                width: root.monthWidth

                ZvLabel {
                    width: parent.width
                    topPadding: 10
                    bottomPadding: 10
                    horizontalAlignment: Text.AlignHCenter
                    text: month.modelData.title
                    textStyle: ZvText.base(ZvTheme.textPrimary, Font.Bold)
                }
                Rectangle {
                    width: parent.width
                    height: box.implicitHeight
                    radius: 12
                    color: ZvTheme.surface
                    border.width: 1
                    border.color: root.gridColor
                    clip: true

                    Column {
                        id: box
                        width: parent.width
                        Row {
                            Repeater {
                                model: month.modelData.initials
                                delegate: Rectangle {
                                    required property string modelData
                                    width: root.monthWidth / 7
                                    height: 24
                                    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F9FAFB"
                                    ZvLabel { anchors.centerIn: parent; text: modelData; textStyle: ZvText.sans("#94A3B8", 9, Font.Bold) }
                                }
                            }
                        }
                        Repeater {
                            model: month.modelData.weeks
                            delegate: Row {
                                required property var modelData
                                Repeater {
                                    model: modelData
                                    delegate: Rectangle {
                                        id: day
                                        required property var modelData
                                        objectName: "agendaYearDay"
                                        width: root.monthWidth / 7
                                        height: 40
                                        color: modelData.today ? (ZvTheme.isDark ? "#59312E81" : "#F5F3FF")
                                             : dayMouse.hovered ? (ZvTheme.isDark ? ZvTheme.hover : "#F5F3FF") : "transparent"
                                        Rectangle { width: parent.width; height: 1; color: root.gridColor }
                                        Rectangle {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            y: 4
                                            width: 20
                                            height: 20
                                            radius: 10
                                            color: "transparent"
                                            // Today's disc, drawn from the top left to the bottom right corner; made for today only.
                                            Loader {
                                                z: -1
                                                active: day.modelData.today
                                                anchors.fill: parent
                                                sourceComponent: ZvGradientBox {
                                                    radius: 10
                                                    gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                                                }
                                            }
                                            ZvLabel {
                                                anchors.centerIn: parent
                                                text: day.modelData.day
                                                textStyle: ZvText.xxs(day.modelData.today ? "white" : day.modelData.inMonth ? ZvTheme.textSecondary
                                                                      : (ZvTheme.isDark ? ZvTheme.textFaint : "#CBD5E1"), Font.DemiBold)
                                            }
                                        }
                                        Row {
                                            id: dots
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            y: 27
                                            spacing: 2
                                            Repeater {
                                                model: day.modelData.dots
                                                delegate: Rectangle { required property var modelData; width: 5; height: 5; radius: 2.5; color: modelData }
                                            }
                                        }
                                        ZvHover {
                                            id: dayMouse
                                            anchors.fill: parent
                                            onTapped: root.tabState.openDay(day.modelData.date)
                                        }
                                        ZvTooltip { text: day.modelData.tooltip }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
