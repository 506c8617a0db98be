import QtQuick
import Orvantis.Ui
import Orvantis.App

// One notification of the panel: its type's icon (with a dot while unread), title, age and
// message; while hovered and unread a check button marks it read. A tap elsewhere opens it.
Rectangle {
    id: card

    // { id, title, message, unread, icon, time, url }
    property var row
    readonly property bool unread: row ? row.unread : false

    signal openRequested
    signal markReadRequested

    implicitHeight: content.height + 24
    radius: 20
    color: unread ? (ZvTheme.isDark ? ZvTheme.accentSoft : Qt.rgba(0xEE / 255, 0xF2 / 255, 1, 0.6)) : Qt.alpha(ZvTheme.surfaceAlt, 0.5)
    border.width: 1
    border.color: unread ? (ZvTheme.isDark ? ZvTheme.accentBorder : Qt.rgba(0xE0 / 255, 0xE7 / 255, 1, 0.8)) : ZvTheme.border

    Behavior on color {
        enabled: !ZvTheme.switching
        ColorAnimation {
            duration: 150
        }
    }

    ZvHover {
        id: hover
        objectName: "notificationRowHover"
        anchors.fill: parent
        onTapped: card.openRequested()
    }

    Item {
        id: content
        x: 12
        y: 12
        width: card.width - 24
        height: Math.max(36, texts.height)

        ZvIconBox {
            id: box
            size: 36
            icon: card.row ? card.row.icon : null
            iconSize: 16
            backgroundColor: card.unread ? (ZvTheme.isDark ? ZvTheme.accentSoft : "#E0E7FF") : ZvTheme.surfaceAlt
            iconColor: card.unread ? (ZvTheme.isDark ? "#A5B4FC" : "#6366F1") : ZvTheme.textMuted
        }
        Rectangle {
            objectName: "notificationUnreadDot"
            visible: card.unread
            width: 12
            height: 12
            radius: 6
            x: box.width - 10 + 2 - 2
            y: -2 - 2
            color: ZvTheme.surface
            Rectangle {
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: "#6366F1"
            }
        }

        Column {
            id: texts
            anchors.left: box.right
            anchors.leftMargin: 12
            anchors.right: markButton.left
            anchors.rightMargin: 4
            spacing: 3

            Item {
                width: parent.width
                height: title.height
                ZvLabel {
                    id: title
                    objectName: "notificationTitle"
                    width: Math.min(implicitWidth, parent.width - age.width - 8)
                    text: card.row ? card.row.title : ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.s13(ZvTheme.textPrimary, card.unread ? 600 : 500)
                }
                ZvLabel {
                    id: age
                    anchors.left: title.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: title.verticalCenter
                    text: card.row ? card.row.time : ""
                    textStyle: ZvText.xs(ZvTheme.textFaint)
                }
            }
            ZvLabel {
                width: parent.width
                visible: text.length > 0
                text: card.row ? card.row.message : ""
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: card.unread ? 4 : 2
                textStyle: ZvText.xs(ZvTheme.textSecondary)
            }
        }

        ZvIconButton {
            id: markButton
            objectName: "notificationMarkRead"
            anchors.right: parent.right
            anchors.top: parent.top
            width: visible ? 24 : 0
            // Shown while the row or the button itself is hovered. It stays in place (only
            // transparent) so that moving onto it, which takes the hover from the row's tap
            // region, does not hide it under the pointer.
            visible: card.unread
            opacity: hover.hovered || hovered ? 1 : 0
            size: 24
            iconSize: 11
            icon: "fa-solid fa-check"
            tooltip: "Marquer comme lu"
            onClicked: card.markReadRequested()
        }
    }
}
