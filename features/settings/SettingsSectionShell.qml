import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The card of one settings section: gradient icon, title, subtitle when not empty and the header's
// trailing action, a divider, then the body (the children) with 16 around it.
Rectangle {
    id: root

    default property alias body: content.data
    property var icon: ZvIcons.solid(0xF013)
    property Component iconComponent: null
    property string title
    property string subtitle
    property Component trailing: null

    objectName: "settingsSectionShell"
    color: ZvTheme.surface
    radius: 24
    border.width: 1
    border.color: ZvTheme.isDark ? ZvTheme.border : Qt.rgba(ZvTheme.border.r, ZvTheme.border.g, ZvTheme.border.b, 0.7)
    implicitHeight: header.height + 1 + content.implicitHeight + 32
    height: implicitHeight

    Item {
        id: header
        width: parent.width
        height: Math.max(64, titles.implicitHeight + 32)
        SettingsGradientIcon {
            id: badge
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            icon: root.icon
            child: root.iconComponent
        }
        Column {
            id: titles
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: trailingSlot.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvLabel {
                objectName: "settingsSectionTitle"
                width: parent.width
                text: root.title
                textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                wrapMode: Text.WordWrap
            }
            ZvLabel {
                visible: root.subtitle.length > 0
                width: parent.width
                text: root.subtitle
                textStyle: ZvText.xs(ZvTheme.textMuted)
                wrapMode: Text.WordWrap
            }
        }
        Loader {
            id: trailingSlot
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.trailing
            width: item ? item.implicitWidth : 0
        }
    }
    Rectangle {
        y: header.height
        width: parent.width
        height: 1
        color: ZvTheme.divider
    }
    Column {
        id: content
        x: 16
        y: header.height + 1 + 16
        width: parent.width - 32
        spacing: 0
    }
}
