import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// Counters of what went out about the document: e-mails (and how many were opened), text
// messages and reminders.
ZvCard {
    id: card

    property Item page
    readonly property int emails: page ? page.pageState.emailRows.count : 0
    readonly property int opened: page ? page.pageState.openedEmails : 0

    objectName: "documentCardActivity"
    title: qsTr("Activité")
    icon: ZvIcons.solid(0xF83E)

    component Tile: Rectangle {
        property var icon
        property color tint
        property string value
        property string label
        property string sub
        width: (parent.width - 16) / 3
        height: 96
        radius: 10
        color: Qt.rgba(tint.r, tint.g, tint.b, ZvTheme.isDark ? 0.16 : 0.08)
        border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.25)
        Column {
            anchors.centerIn: parent
            spacing: 2
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: parent.parent.icon; size: 14; color: parent.parent.tint }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: parent.parent.value; textStyle: ZvText.xl(ZvTheme.textPrimary, 700) }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: parent.parent.label.toUpperCase(); textStyle: ZvText.xxs(ZvTheme.textSecondary, 600) }
            ZvLabel { visible: parent.parent.sub.length > 0; anchors.horizontalCenter: parent.horizontalCenter; text: parent.parent.sub; textStyle: ZvText.xxs("#16A34A", 600) }
        }
    }

    Row {
        width: parent.width
        spacing: 8
        Tile {
            objectName: "documentActivityEmails"
            icon: "fa-solid fa-envelope"
            tint: "#3B82F6"
            value: String(card.emails)
            label: qsTr("E-mails")
            sub: card.opened > 0 ? card.opened + " ouvert(s)" : ""
        }
        Tile { icon: "fa-solid fa-comment-sms"; tint: "#10B981"; value: "0"; label: "SMS" }
        Tile { icon: "fa-solid fa-bell"; tint: "#F59E0B"; value: "0"; label: qsTr("Relances") }
    }
}
