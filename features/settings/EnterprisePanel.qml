import QtQuick
import Orvantis.Ui

// A titled panel of the enterprise section: a gradient icon box (larger when prominent), the title
// and subtitle, an optional trailing component, then the body (the children).
Rectangle {
    id: root

    default property alias body: content.data
    property var icon: null
    property string title
    property string subtitle
    property color accent: "#FF6366F1"
    property color accent2: "#FF8B5CF6"
    property Component trailing: null
    property bool prominent: false

    color: ZvTheme.surface
    radius: 16
    implicitHeight: head.height + content.implicitHeight + 24
    clip: true

    Item {
        id: head
        width: parent.width
        height: Math.max(root.prominent ? 64 : 52, titles.implicitHeight + 24)
        clip: true
        // Round top corners only: the tint runs past the header's bottom edge, which clips it.
        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 16
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, ZvTheme.isDark ? 0.14 : 0.08) }
                GradientStop { position: 1; color: ZvTheme.surface }
            }
        }
        SettingsGradientIcon {
            id: box
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            size: root.prominent ? 40 : 32
            icon: root.icon
            from: root.accent
            to: root.accent2
        }
        Column {
            id: titles
            anchors.left: box.right
            anchors.leftMargin: 12
            anchors.right: trailingSlot.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel { width: parent.width; text: root.title; textStyle: ZvText.sm(ZvTheme.textPrimary, 600); wrapMode: Text.WordWrap }
            ZvLabel { visible: root.subtitle.length > 0; width: parent.width; text: root.subtitle; textStyle: ZvText.xs(ZvTheme.textMuted); wrapMode: Text.WordWrap }
        }
        Loader {
            id: trailingSlot
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.trailing
            width: item ? item.implicitWidth : 0
        }
    }
    Column {
        id: content
        x: 12
        y: head.height + 12
        width: parent.width - 24
        spacing: 8
    }
    // The border over the tinted header, which would hide it otherwise.
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.border
    }
}
