import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A bordered card of the banking section: an optional head strip (gradient icon, title, subtitle, the actions at the
// right from 560 wide, under the title below) over the body (the children), 16 around it.
Rectangle {
    id: root

    default property alias body: content.data
    property bool hasHeader: true
    property string title
    property string subtitle
    property color from: "#FF6366F1"
    property color to: "#FF3B82F6"
    property color tint: "#FFEEF2FF"
    property Component actions: null
    readonly property bool wide: width >= 560

    implicitHeight: (hasHeader ? head.height : 0) + content.implicitHeight + 32
    radius: 20
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border
    clip: true

    Item {
        id: head
        visible: root.hasHeader
        width: parent.width
        height: visible ? headColumn.implicitHeight + 32 : 0
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: root.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: ZvTheme.isDark ? Qt.rgba(root.to.r, root.to.g, root.to.b, 0.14) : root.tint }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
        Column {
            id: headColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            Item {
                width: parent.width
                height: Math.max(40, titles.implicitHeight, root.wide && actionsLoader.item ? actionsLoader.height : 0)
                SettingsGradientIcon {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    size: 40
                    icon: ZvIcons.solid(0xF09D)
                    from: root.from
                    to: root.to
                }
                Column {
                    id: titles
                    anchors.left: icon.right
                    anchors.leftMargin: 12
                    anchors.right: root.wide ? actionsLoader.left : parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { width: parent.width; text: root.title; wrapMode: Text.WordWrap; textStyle: ZvText.base(ZvTheme.textPrimary, 700) }
                    ZvLabel { width: parent.width; text: root.subtitle; wrapMode: Text.WordWrap; textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
                Loader {
                    id: actionsLoader
                    active: root.wide
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: root.actions
                }
            }
            Loader {
                active: !root.wide
                visible: active
                width: parent.width
                sourceComponent: root.actions
            }
        }
    }
    Column {
        id: content
        x: 16
        y: head.height + 16
        width: parent.width - 32
        spacing: 16
    }
}
