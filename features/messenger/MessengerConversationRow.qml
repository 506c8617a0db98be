import QtQuick
import Orvantis.Ui

// One row of the inbox: the conversation's avatar, its title with the unread bubble or the age of
// its last activity, and the preview of its last message.
Rectangle {
    id: root

    property var row: ({})
    property bool selected: false
    signal tapped()

    readonly property int unread: row.unread || 0
    readonly property bool fiduciary: row.fiduciary === true
    readonly property string previewText: {
        const preview = row.preview || "";
        if (preview.length > 0)
            return preview;
        return fiduciary ? qsTr("Échangez documents et messages") : "…";
    }

    implicitHeight: content.implicitHeight + 20
    radius: ZvRadius.rLg
    color: selected ? ZvTheme.accentSoft : hover.hovered ? ZvTheme.hover : "transparent"
    border.width: 1
    border.color: selected ? "#C7D2FE" : "transparent"

    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    ZvHover { id: hover; anchors.fill: parent; focusRadius: root.radius; onTapped: root.tapped() }

    Row {
        id: content
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 10

        ConversationAvatar {
            conversation: root.row.conversation
            size: 36
            fiduciary: root.fiduciary
            presence: root.fiduciary
        }

        Column {
            width: parent.width - 46
            spacing: 2

            Row {
                width: parent.width
                spacing: 0

                ZvIcon {
                    visible: root.fiduciary
                    icon: ZvIcons.solid(0xF3ED)
                    size: 11
                    color: "#10B981"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Item { visible: root.fiduciary; width: 4; height: 1 }
                ZvLabel {
                    objectName: "conversationTitle"
                    width: parent.width - (root.fiduciary ? 15 : 0) - 6 - trailing.width
                    text: root.row.title || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 700)
                }
                Item { width: 6; height: 1 }
                Item {
                    id: trailing
                    width: root.unread > 0 ? badge.width : age.implicitWidth
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    ZvCountBadge {
                        id: badge
                        visible: root.unread > 0
                        count: root.unread
                        color: "#EF4444"
                        size: 18
                        maximum: 99
                    }
                    ZvLabel {
                        id: age
                        visible: root.unread === 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.row.age || ""
                        textStyle: ZvText.xs11(ZvTheme.textMuted)
                    }
                }
            }

            ZvLabel {
                objectName: "conversationPreview"
                width: parent.width
                text: root.previewText
                elide: Text.ElideRight
                maximumLineCount: 1
                textStyle: ZvText.xs(root.fiduciary && (root.row.preview || "").length === 0 ? "#059669"
                                     : root.unread > 0 ? ZvTheme.textPrimary : ZvTheme.textMuted, root.unread > 0 ? 600 : 400)
            }
        }
    }
}
