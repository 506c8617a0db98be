import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// One credit or payment plan in a financing card's list: the type square, title and subtitle, the
// progress column (520 px and wider), the next due date with its amount, the remaining amount.
// Overdue records get a red edge and a light red background. A tap opens the area's page.
Item {
    id: root

    property var row: ({})
    // The page state the row navigates through (the dashboard's data controller).
    property QtObject pageState: null
    property string subtitle: row.subtitle ?? ""

    readonly property bool overdue: !!row.overdue
    readonly property bool late: !!row.late
    readonly property bool wide: width >= 520

    objectName: "financingRow"
    implicitHeight: 60

    Rectangle {
        anchors.fill: parent
        color: root.overdue ? (area.hovered ? "#FEF2F2" : Qt.alpha("#FEF2F2", ZvTheme.isDark ? 0.08 : 0.6)) : (area.hovered ? ZvTheme.hover : "transparent")
    }
    Rectangle {
        visible: root.overdue
        width: 3
        height: parent.height
        color: "#EF4444"
    }
    ZvHover {
        id: area
        anchors.fill: parent
        onTapped: root.pageState.go(root.row.path)
    }
    Row {
        x: 12
        width: parent.width - 24
        height: parent.height
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 9
            color: root.row.iconBackground ?? "#F3F4F6"
            ZvIcon {
                anchors.centerIn: parent
                icon: root.row.iconRegular ? ZvIcons.regular(root.row.icon) : ZvIcons.solid(root.row.icon)
                size: 13
                color: root.row.iconColor ?? "#4B5563"
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 44 - (root.wide ? 106 : 0) - 94 - 106 - (trail.visible ? 34 : 0)
            ZvLabel {
                objectName: "rowTitle"
                width: parent.width
                text: root.row.title ?? ""
                textFormat: Text.PlainText
                textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            ZvLabel {
                width: parent.width
                text: root.subtitle
                textFormat: Text.PlainText
                textStyle: ZvText.sans(ZvTheme.textMuted, 11)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Column {
            objectName: "rowProgress"
            visible: root.wide
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            spacing: 4
            Rectangle {
                width: parent.width
                height: 6
                radius: 3
                color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#E5E7EB"
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, (root.row.progress ?? 0) / 100))
                    height: parent.height
                    radius: 3
                    color: root.row.bar ?? "#14B8A6"
                }
            }
            ZvLabel {
                text: qsTr("{paid} / {total} échéances").replace("{paid}", root.row.paid ?? 0).replace("{total}", root.row.total ?? 0)
                textStyle: ZvText.sans(ZvTheme.textMuted, 10)
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            ZvLabel {
                objectName: "rowDue"
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: !root.row.dueDate ? qsTr("Aucune échéance") : (root.late ? "⚠ " : "") + Ops.dateSlash(root.row.dueDate)
                textStyle: ZvText.sans(root.late ? "#EF4444" : ZvTheme.textSecondary, 11, 600)
            }
            ZvLabel {
                visible: !!root.row.dueDate && root.row.amount !== undefined && root.row.amount !== null
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: Ops.money(root.row.amount)
                textStyle: ZvText.sans(root.late ? "#F87171" : ZvTheme.textMuted, 11)
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            ZvLabel {
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: Ops.money(root.row.remaining ?? 0)
                textStyle: ZvText.sans(root.row.accent ?? "#4F46E5", 12, 700)
            }
            ZvLabel {
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: qsTr("Restant")
                textStyle: ZvText.sans(ZvTheme.textMuted, 10)
            }
        }
        Rectangle {
            id: trail
            visible: !!root.row.paymentTypeName
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 6
            color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"
            ZvIcon {
                anchors.centerIn: parent
                icon: ZvIcons.regular(0xf09d)
                size: 11
                color: ZvTheme.textMuted
            }
            ZvTooltip {
                text: root.row.paymentTypeName ?? ""
            }
        }
    }
}
