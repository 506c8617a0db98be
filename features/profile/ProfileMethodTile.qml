import QtQuick
import Orvantis.Ui

// A two-factor method tile: the leading visual in a square box, the title with its badges, the description, an
// optional extra line and an optional action; tinted violet while the method is the active one.
Rectangle {
    id: root

    property bool active: false
    property Component leading: null
    property string title
    property string description
    property var badges: []
    property string extra
    property Component action: null

    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: active ? (ZvTheme.isDark ? Qt.rgba(0.55, 0.36, 0.96, 0.14) : "#F5F3FF") : ZvTheme.surfaceAlt
    border.color: active ? (ZvTheme.isDark ? Qt.rgba(0.55, 0.36, 0.96, 0.5) : "#C4B5FD") : ZvTheme.border
    border.width: 1

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8
        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                width: 40
                height: 40
                radius: 10
                color: root.active ? (ZvTheme.isDark ? Qt.rgba(0.55, 0.36, 0.96, 0.25) : "#EDE9FE") : ZvTheme.surface
                border.color: ZvTheme.border
                border.width: root.active ? 0 : 1
                Loader { anchors.centerIn: parent; sourceComponent: root.leading }
            }
            Column {
                width: parent.width - 52
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                ZvLabel { width: parent.width; text: root.title; textStyle: ZvText.sm(root.active ? "#FF7C3AED" : ZvTheme.textPrimary, 700); elide: Text.ElideRight }
                Flow {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: root.badges
                        Rectangle {
                            required property var modelData
                            width: badgeText.implicitWidth + 14
                            height: 18
                            radius: 9
                            color: modelData.background
                            ZvLabel { id: badgeText; anchors.centerIn: parent; text: modelData.text; textStyle: ZvText.xxs(modelData.color, 700) }
                        }
                    }
                }
            }
        }
        ZvLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.description
            textStyle: ZvText.xs(root.active && ZvTheme.isDark ? "#FFDDD6FE" : ZvTheme.textSecondary)
        }
        Row {
            visible: root.extra.length > 0
            spacing: 6
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF05A); size: 11; color: ZvTheme.textMuted }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.extra; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
        Loader { visible: root.action !== null; sourceComponent: root.action }
    }
}
