import QtQuick
import Orvantis.Ui

// The avatar of a conversation: its photo, else a headset square for a ticket, a green square for the
// fiduciary, a violet-grey square for a group, else the title's initials; the presence dot over its
// bottom right corner when asked for or for the fiduciary.
Item {
    id: root

    property var conversation: null
    property real size: 36
    property bool presence: false
    /** Whether the conversation is the fiduciary's (the inbox computes it). */
    property bool fiduciary: false

    readonly property string title: conversation ? conversation.name : ""
    readonly property bool ticket: conversation ? conversation.isTicket : false
    readonly property bool group: conversation ? (conversation.isGroup || conversation.type === "group") : false
    readonly property var photo: conversation && conversation.avatar ? Ops.absUrl(conversation.avatar) : null
    readonly property bool showsPhoto: !ticket && typeof photo === "string" && photo.length > 0
    readonly property int kind: showsPhoto ? 0 : ticket ? 1 : fiduciary ? 2 : group ? 3 : 4

    implicitWidth: size
    implicitHeight: size

    ZvAvatar {
        visible: root.kind === 0 || root.kind === 4
        size: root.size
        square: true
        name: root.title
        imageUrl: root.kind === 0 ? root.photo : ""
        background: root.kind === 4 ? ZvAvatar.colorFor(root.title) : undefined
    }

    Rectangle {
        visible: root.kind === 1 || root.kind === 2 || root.kind === 3
        width: root.size
        height: root.size
        radius: 0.28 * root.size
        color: root.kind === 1 ? "transparent" : root.kind === 2 ? "#10B981" : root.kind === 3 ? "#E0E7FF" : "#6366F1"

        // Drawn from the top left to the bottom right corner.
        ZvGradientBox {
            z: -1
            visible: root.kind === 1
            anchors.fill: parent
            radius: parent.radius
            gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
        }

        ZvIcon {
            anchors.centerIn: parent
            icon: root.kind === 1 ? ZvIcons.solid(0xF590) : root.kind === 2 ? ZvIcons.regular(0xF4AD) : ZvIcons.solid(0xF500)
            size: (root.kind === 3 ? 0.4 : 0.42) * root.size
            color: root.kind === 3 ? "#4F46E5" : "white"
        }
    }

    Rectangle {
        objectName: "conversationPresenceDot"
        visible: root.presence || root.fiduciary
        width: 0.3 * root.size + 4
        height: width
        radius: width / 2
        color: "white"
        x: root.size - width + 2
        y: root.size - height + 2

        Rectangle {
            anchors.centerIn: parent
            width: 0.3 * root.size
            height: width
            radius: width / 2
            color: "#22C55E"
        }
    }
}
