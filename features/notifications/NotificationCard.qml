import QtQuick
import Orvantis.Ui

// One notification: its type's badge, the title with "Nouveau" while unread, the body, the chips
// (amount, customer, reference), then the age, the link and "Marquer comme lu". A tap opens it.
Rectangle {
    id: root

    property var row: ({})
    signal opened()
    signal markRequested()

    readonly property bool unread: row.unread === true

    implicitHeight: content.implicitHeight + 32
    radius: ZvRadius.rLg
    color: ZvTheme.surface
    border.width: 1
    border.color: unread ? "#C7D2FE" : hover.hovered ? ZvTheme.accentBorder : Qt.rgba(ZvTheme.border.r, ZvTheme.border.g, ZvTheme.border.b, 0.7)
    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    ZvHover { id: hover; anchors.fill: parent; focusRadius: root.radius; onTapped: root.opened() }

    Row {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        Rectangle {
            width: 46
            height: 46
            radius: 23
            color: root.row.iconBg || "#EEF2FF"
            ZvIcon { anchors.centerIn: parent; icon: root.row.icon; size: 18; color: root.row.iconFg || "#4F46E5" }
        }

        Column {
            width: parent.width - 60
            spacing: 6

            Row {
                width: parent.width
                spacing: 8
                ZvLabel {
                    objectName: "notificationTitle"
                    width: Math.min(implicitWidth, parent.width - (root.unread ? newBadge.width + 8 : 0))
                    text: root.row.title || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.sm(root.unread ? ZvTheme.textPrimary : ZvTheme.textSecondary, 700)
                }
                Rectangle {
                    id: newBadge
                    visible: root.unread
                    anchors.verticalCenter: parent.verticalCenter
                    width: newRow.implicitWidth + 12
                    height: 18
                    radius: 9
                    color: "#EEF2FF"
                    Row {
                        id: newRow
                        anchors.centerIn: parent
                        spacing: 4
                        Rectangle { width: 5; height: 5; radius: 2.5; color: "#4F46E5"; anchors.verticalCenter: parent.verticalCenter }
                        ZvLabel { text: qsTr("Nouveau").toUpperCase(); textStyle: ZvText.sans("#4F46E5", 10, 700) }
                    }
                }
            }

            ZvLabel {
                objectName: "notificationBody"
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.row.body || ""
                textStyle: ZvText.sm(root.unread ? ZvTheme.textSecondary : ZvTheme.textMuted)
            }

            Flow {
                visible: (root.row.chips || []).length > 0
                width: parent.width
                spacing: 6
                Repeater {
                    model: root.row.chips || []
                    Rectangle {
                        required property var modelData
                        readonly property color tint: modelData.kind === "amount" ? "#059669" : modelData.kind === "reference" ? "#4F46E5" : ZvTheme.textSecondary
                        width: chipRow.implicitWidth + 14
                        height: 22
                        radius: 11
                        color: modelData.kind === "amount" ? "#ECFDF5" : modelData.kind === "reference" ? "#EEF2FF" : ZvTheme.surfaceAlt
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 5
                            ZvIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                size: 10
                                color: parent.parent.tint
                                icon: modelData.kind === "amount" ? ZvIcons.solid(0xF153) : modelData.kind === "reference" ? ZvIcons.solid(0x23) : ZvIcons.solid(0xF007)
                            }
                            ZvLabel { text: modelData.text; textStyle: ZvText.xs(parent.parent.tint, 600) }
                        }
                    }
                }
            }

            // The age and the link, then "Marquer comme lu" at the right, or under them when the line is too narrow.
            Item {
                id: footer
                readonly property bool stacked: markRead.visible && links.implicitWidth + 12 + markRead.implicitWidth > width
                width: parent.width
                height: stacked ? 48 : 22
                Row {
                    id: links
                    y: (22 - height) / 2
                    spacing: 12
                    Row {
                        spacing: 5
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF017); size: 11; color: ZvTheme.textMuted }
                        ZvLabel { text: root.row.ago || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                    Row {
                        visible: (root.row.actionLabel || "").length > 0
                        spacing: 5
                        ZvLabel { text: root.row.actionLabel || ""; textStyle: ZvText.xs("#4F46E5", 600) }
                        // A tap on the link is the card's own tap, which opens the notification.
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF061); size: 10; color: "#4F46E5" }
                    }
                }
                Row {
                    id: markRead
                    objectName: "notificationMarkRead"
                    visible: root.unread
                    x: footer.stacked ? 0 : footer.width - width
                    y: (footer.stacked ? 26 : 0) + (22 - height) / 2
                    spacing: 5
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF00C); size: 11; color: markHover.hovered ? "#4F46E5" : ZvTheme.textMuted }
                    ZvLabel { text: qsTr("Marquer comme lu"); textStyle: ZvText.xs(markHover.hovered ? "#4F46E5" : ZvTheme.textMuted, 600) }
                }
                // Above the card's region: marking it read does not open it.
                ZvHover { id: markHover; anchors.fill: markRead; visible: markRead.visible; focusRadius: 4; onTapped: root.markRequested() }
            }
        }
    }
}
