import QtQuick
import Orvantis.Ui

// One ticket of the support page: the kind's badge, the subject and number, the status, kind, message count and
// priority, the date with the unread bubble, and a chevron. Hover brings an indigo border and a stronger shadow;
// a tap opens the ticket's conversation.
Item {
    id: root

    property var row: ({})
    signal tapped()

    readonly property bool hovered: hover.hovered
    readonly property int unread: row.unread || 0
    // On a narrow row the number and the date join the second line, and the title keeps the whole width.
    readonly property bool compact: width < 560

    implicitHeight: content.implicitHeight + 32

    ZvBoxShadow {
        visible: !ZvTheme.isDark
        anchors.fill: parent
        anchors.margins: -extent
        color: root.hovered ? "#1A0F172A" : "#0A0F172A"
        offsetY: root.hovered ? 6 : 1
        blur: root.hovered ? 16 : 3
        radius: ZvRadius.rXl
    }
    Rectangle {
        anchors.fill: parent
        radius: ZvRadius.rXl
        color: ZvTheme.surface
        border.width: 1
        border.color: root.hovered ? "#A5B4FC" : ZvTheme.border
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }

    ZvHover { id: hover; anchors.fill: parent; focusRadius: ZvRadius.rXl; onTapped: root.tapped() }

    Row {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        Rectangle {
            width: 44
            height: 44
            radius: 22
            anchors.verticalCenter: parent.verticalCenter
            color: root.row.iconBg || "#DBEAFE"
            ZvIcon { anchors.centerIn: parent; icon: root.row.icon; size: 18; color: root.row.iconFg || "#1D4ED8" }
        }

        Column {
            width: parent.width - 44 - side.width - chevron.width - 3 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Row {
                width: parent.width
                spacing: 8
                ZvLabel {
                    objectName: "ticketTitle"
                    width: Math.min(implicitWidth, parent.width - (number.visible ? number.implicitWidth + 8 : 0))
                    text: root.row.title || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                }
                ZvLabel {
                    id: number
                    objectName: "ticketNumber"
                    visible: !root.compact
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.row.number || ""
                    textStyle: ZvText.mono(ZvTheme.textMuted, 11)
                }
            }

            Flow {
                width: parent.width
                spacing: 8
                ZvLabel {
                    visible: root.compact
                    height: 22
                    text: root.row.number || ""
                    textStyle: ZvText.mono(ZvTheme.textMuted, 11)
                }
                ZvStatusBadge {
                    objectName: "ticketStatus"
                    status: root.row.status || ""
                    size: ZvBadgeSize.Md
                    solid: true
                }
                ZvLabel {
                    visible: (root.row.typeName || "").length > 0
                    height: 22
                    text: root.row.typeName || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.xs(ZvTheme.textSecondary)
                }
                Row {
                    height: 22
                    spacing: 4
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF075); size: 11; color: ZvTheme.textMuted }
                    ZvLabel {
                        objectName: "ticketMessages"
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(root.row.messages || 0)
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
                ZvBadge {
                    objectName: "ticketPriority"
                    visible: (root.row.priority || "").length > 0
                    text: root.row.priority || ""
                    size: ZvBadgeSize.Sm
                    variant: root.row.priorityDanger ? ZvBadgeVariant.Danger : ZvBadgeVariant.Neutral
                }
                ZvLabel {
                    visible: root.compact && text.length > 0
                    height: 22
                    text: root.row.date || ""
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
        }

        Column {
            id: side
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            ZvLabel {
                objectName: "ticketDate"
                visible: !root.compact
                anchors.right: parent.right
                text: root.row.date || ""
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
            ZvCountBadge {
                objectName: "ticketUnread"
                visible: root.unread > 0
                anchors.right: parent.right
                count: root.unread
                color: "#EF4444"
                maximum: 99
            }
        }

        ZvIcon {
            id: chevron
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF054)
            size: 12
            color: root.hovered ? "#6366F1" : ZvTheme.textMuted
        }
    }
}
