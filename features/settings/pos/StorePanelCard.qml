import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A bordered panel: its header on a tint fading into the surface holds a gradient icon box, the
// title and subtitle and an optional trailing component; a body (the children), when given, follows
// under a thin line.
Rectangle {
    id: root

    default property alias body: content.data
    property var icon: null
    property color from: "#FF6366F1"
    property color to: "#FF8B5CF6"
    property color tint: from
    property string title
    property string subtitle
    property Component trailing: null
    readonly property bool hasBody: content.children.length > 0

    color: ZvTheme.surface
    radius: 16
    implicitHeight: head.height + (hasBody ? 1 + content.implicitHeight + 24 : 0)
    height: implicitHeight
    clip: true

    Item {
        id: head
        width: parent.width
        height: Math.max(56, titles.implicitHeight + 24)
        clip: true
        // Round top corners only: the tint runs past the header's bottom edge, which clips it.
        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 16
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, ZvTheme.isDark ? 0.12 : 0.08) }
                GradientStop { position: 1; color: ZvTheme.surface }
            }
        }
        SettingsGradientIcon {
            id: box
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            icon: root.icon
            from: root.from
            to: root.to
        }
        Column {
            id: titles
            anchors.left: box.right
            anchors.leftMargin: 12
            anchors.right: trailingSlot.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel { width: parent.width; text: root.title; textStyle: ZvText.sm(ZvTheme.textPrimary, 700); wrapMode: Text.WordWrap }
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
    Rectangle {
        visible: root.hasBody
        y: head.height
        width: parent.width
        height: 1
        color: ZvTheme.border
    }
    Column {
        id: content
        x: 12
        y: head.height + 13
        width: parent.width - 24
        spacing: 0
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.border
    }
}
