import QtQuick
import Orvantis.Ui

// A row of the invitation results: an icon, a bold title and a muted subtitle, tinted violet under the pointer.
Rectangle {
    id: root

    property var icon: null
    property string title
    property string subtitle

    signal tapped()

    objectName: "agendaInviteRow"
    height: 44
    radius: 8
    color: mouse.pointerOver ? (ZvTheme.isDark ? "#336D28D9" : "#F5F3FF") : "transparent"

    ZvIcon { x: 10; anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 14; color: ZvTheme.textSecondary }
    Column {
        x: 34
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 44
        ZvLabel { width: parent.width; elide: Text.ElideRight; text: root.title; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
        ZvLabel { width: parent.width; elide: Text.ElideRight; text: root.subtitle; textStyle: ZvText.xs(ZvTheme.textMuted) }
    }
    ZvHover {
        id: mouse
        anchors.fill: parent
        focusRadius: root.radius
        onTapped: root.tapped()
    }
}
