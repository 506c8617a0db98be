import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// A VAT row of the today card: the declaration's label with its state pill and message, coloured
// by state; a tap opens the VAT period. Under it, with documents not yet sent to the accountant,
// the unremitted-documents pill.
Item {
    id: root

    property var item: null
    // The page state the row navigates through (the dashboard's data controller).
    property QtObject pageState: null

    readonly property string kind: item ? item.kind : ""
    readonly property var palette: kind === "overdue" ? { bg: "#FEF2F2", border: "#FEE2E2", icon: "#EF4444", pillBg: "#FEE2E2", pill: "#B91C1C" }
                                 : kind === "today" ? { bg: "#FFFBEB", border: "#FEF3C7", icon: "#F59E0B", pillBg: "#FEF3C7", pill: "#B45309" }
                                 : { bg: "#F9FAFB", border: "#F3F4F6", icon: "#6B7280", pillBg: "#F3F4F6", pill: "#4B5563" }

    objectName: "todayVatRow"
    implicitHeight: frame.height

    Rectangle {
        id: frame
        width: parent.width
        height: column.implicitHeight + 16
        radius: 10
        color: ZvTheme.isDark ? Qt.alpha(root.palette.icon, 0.10) : root.palette.bg
        border.color: ZvTheme.isDark ? Qt.alpha(root.palette.icon, 0.25) : root.palette.border

        Column {
            id: column
            x: 10
            y: 8
            width: parent.width - 20
            spacing: 6

            Item {
                width: parent.width
                height: upper.implicitHeight
                Row {
                    id: upper
                    width: parent.width
                    spacing: 8
                    ZvIcon {
                        icon: ZvIcons.solid(0xf071)
                        size: 12
                        color: root.palette.icon
                    }
                    Column {
                        width: upper.width - 20
                        spacing: 2
                        Flow {
                            width: parent.width
                            spacing: 6
                            ZvLabel {
                                objectName: "vatLabel"
                                text: root.item ? root.item.label : ""
                                textFormat: Text.PlainText
                                textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 600)
                            }
                            Rectangle {
                                objectName: "vatBadge"
                                width: badge.implicitWidth + 12
                                height: 18
                                radius: 9
                                color: ZvTheme.isDark ? Qt.alpha(root.palette.pill, 0.2) : root.palette.pillBg
                                ZvLabel {
                                    id: badge
                                    anchors.centerIn: parent
                                    text: root.item ? root.item.badge : ""
                                    textStyle: ZvText.sans(ZvTheme.isDark ? "white" : root.palette.pill, 10, 700)
                                }
                            }
                        }
                        ZvLabel {
                            objectName: "vatMessage"
                            width: parent.width
                            text: root.item ? root.item.message : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            textStyle: ZvText.sans(ZvTheme.textMuted, 11)
                        }
                    }
                }
                ZvHover {
                    anchors.fill: parent
                    onTapped: root.pageState.go(root.item.path)
                }
            }
            Loader {
                width: parent.width
                active: !!root.item && root.item.unremittedCount > 0
                visible: active
                sourceComponent: DashboardTodayUnremitted {
                    count: root.item.unremittedCount
                    docs: root.item.unremittedDocs
                }
            }
        }
    }
}
