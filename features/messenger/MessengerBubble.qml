import QtQuick
import QtQuick.Window
import Orvantis.Ui

// One message of a thread: the date separator above it when a new day starts, the sender's avatar
// column for others' messages outside tickets, and the bubble with the sender name, the body, the
// attachments, the time and, on my messages, the read mark.
Column {
    id: root

    property var message: null
    property string body
    property bool mine: false
    property bool read: false
    property string senderName
    property string senderAvatar
    property string time
    property var attachments: []
    property bool newDay: false
    property string dayLabel
    property bool continuation: false
    property bool avatarColumn: false
    property var conversation: null
    signal attachmentTapped(string link)

    readonly property real windowWidth: Window.width > 0 ? Window.width : 800
    readonly property real maxBubble: Math.max(220, Math.min(560, windowWidth * 0.62))
    readonly property string avatarName: senderName.length > 0 ? senderName : conversation && conversation.name ? conversation.name : "?"

    spacing: 0

    Item {
        visible: root.newDay
        width: parent.width
        height: visible ? 14 + sepLabel.implicitHeight + 14 : 0
        Rectangle { anchors.verticalCenter: parent.verticalCenter; x: 0; width: (parent.width - sepLabel.implicitWidth) / 2 - 12; height: 1; color: ZvTheme.border }
        ZvLabel {
            id: sepLabel
            objectName: "messengerDaySeparator"
            anchors.centerIn: parent
            text: root.dayLabel
            textStyle: ZvText.xs(ZvTheme.textMuted, 600)
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            width: (parent.width - sepLabel.implicitWidth) / 2 - 12
            height: 1
            color: ZvTheme.border
        }
    }

    Item { width: 1; height: root.continuation ? 3 : 10 }

    Item {
        width: parent.width
        height: bubble.height

        Item {
            id: avatarSlot
            visible: root.avatarColumn && !root.mine
            width: visible ? 38 : 0
            height: 30
            anchors.bottom: parent.bottom
            ZvAvatar {
                visible: !root.continuation
                size: 30
                name: root.avatarName
                imageUrl: root.senderAvatar
                background: root.senderName.length > 0 ? ZvAvatar.colorFor(root.senderName)
                          : root.conversation && root.conversation.name ? ZvAvatar.colorFor(root.conversation.name) : "#FF9CA3AF"
            }
        }

        Rectangle {
            id: bubble
            objectName: root.mine ? "messengerBubbleMine" : "messengerBubbleOther"
            x: root.mine ? parent.width - width : avatarSlot.width
            width: Math.min(root.maxBubble, Math.max(contents.implicitWidth, 60) + 28)
            height: contents.implicitHeight + 20
            radius: 18
            color: root.mine ? "transparent" : ZvTheme.surface
            border.width: root.mine ? 0 : 1
            border.color: ZvTheme.border

            // Drawn from the top left to the bottom right corner.
            ZvGradientBox {
                z: -1
                visible: root.mine
                anchors.fill: parent
                radius: parent.radius
                gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
            }

            // The sharper corner on the sender's side: a small square of the bubble's colour.
            Rectangle {
                width: 18
                height: 18
                radius: 6
                anchors.bottom: parent.bottom
                x: root.mine ? parent.width - width : 0
                color: root.mine ? "#8B5CF6" : ZvTheme.surface
                border.width: root.mine ? 0 : 1
                border.color: ZvTheme.border
                Rectangle {
                    visible: !root.mine
                    x: 1
                    y: 0
                    width: parent.width - 1
                    height: parent.height - 1
                    color: ZvTheme.surface
                }
                Rectangle {
                    visible: root.mine
                    x: 0
                    y: 0
                    width: parent.width - 6
                    height: parent.height
                    color: "#8B5CF6"
                }
            }

            Column {
                id: contents
                x: 14
                y: 10
                width: root.maxBubble - 28
                spacing: 0

                ZvLabel {
                    visible: !root.mine && !root.continuation && root.senderName.length > 0
                    bottomPadding: 3
                    text: root.senderName
                    textStyle: ZvText.xs("#4F46E5", 700)
                }
                TextEdit {
                    objectName: "messengerBubbleBody"
                    visible: root.body.length > 0
                    width: Math.min(implicitWidth, contents.width)
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    text: root.body
                    color: root.mine ? "white" : ZvTheme.textPrimary
                    font.family: ZvText.sm().family
                    font.pixelSize: 14
                }
                Repeater {
                    model: root.attachments
                    Row {
                        required property var modelData
                        topPadding: 6
                        spacing: 6
                        ZvIcon { icon: ZvIcons.solid(0xF0C6); size: 12; color: root.mine ? "white" : "#4F46E5"; anchors.verticalCenter: parent.verticalCenter }
                        ZvLabel {
                            width: Math.min(implicitWidth, contents.width - 18)
                            text: modelData.label.length > 0 ? modelData.label : qsTr("Pièce jointe")
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textStyle: ZvText.sans(root.mine ? "white" : "#4F46E5", 12, 600, 0, 0, true)
                            ZvHover { anchors.fill: parent; focusRadius: 4; onTapped: root.attachmentTapped(modelData.link) }
                        }
                    }
                }
                Row {
                    topPadding: 4
                    spacing: 4
                    ZvLabel {
                        text: root.time
                        textStyle: ZvText.tiny(root.mine ? Qt.rgba(1, 1, 1, 0.75) : ZvTheme.textMuted)
                    }
                    ZvIcon {
                        visible: root.mine
                        anchors.verticalCenter: parent.verticalCenter
                        icon: root.read ? ZvIcons.solid(0xF560) : ZvIcons.solid(0xF00C)
                        size: 12
                        color: Qt.rgba(1, 1, 1, 0.8)
                    }
                }
            }
        }
    }
}
