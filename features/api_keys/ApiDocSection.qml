import QtQuick
import Orvantis.Ui

// A collapsible card of the reference: icon box, title, subtitle and chevron; the body under a divider when open,
// made the first time it opens.
Rectangle {
    id: root

    property string title
    property string subtitle
    property var icon: null
    property color accent: "#6366F1"
    property bool openAtStart: false
    property bool open: openAtStart
    property Component body: null
    property bool opened: openAtStart

    onOpenChanged: if (open) opened = true
    implicitHeight: headerArea.height + (open ? bodyLoader.implicitHeight + 33 : 0)
    radius: 14
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border
    clip: true
    Behavior on implicitHeight { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

    Rectangle {
        id: headerArea
        width: parent.width
        height: Math.max(64, headerRow.implicitHeight + 24)
        radius: root.radius
        color: hover.hovered ? ZvTheme.hover : "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.checkable: true
        Accessible.checked: root.open
        ZvHover { id: hover; anchors.fill: parent; focusRadius: root.radius; onTapped: root.open = !root.open }
        Row {
            id: headerRow
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32
            spacing: 12
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 10
                color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, ZvTheme.isDark ? 0.2 : 0.1)
                ZvIcon { anchors.centerIn: parent; icon: root.icon; size: 15; color: root.accent }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 36 - 20 - 2 * parent.spacing
                spacing: 2
                ZvLabel { width: parent.width; text: root.title; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                ZvLabel { width: parent.width; text: root.subtitle; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight; textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xF078)
                size: 12
                color: ZvTheme.textMuted
                rotation: root.open ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 150 } }
            }
        }
    }
    Rectangle {
        visible: root.open
        y: headerArea.height
        width: parent.width
        height: 1
        color: ZvTheme.divider
    }
    Loader {
        id: bodyLoader
        visible: root.open
        active: root.opened
        x: 16
        y: headerArea.height + 17
        width: parent.width - 32
        sourceComponent: root.body
    }
}
