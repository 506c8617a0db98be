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
    /** Narrower than this, the trailing action stands under the titles (0: always beside them). */
    property real trailingBelowWidth: 0

    objectName: "settingsSectionShell"
    color: ZvTheme.surface
    radius: 24
    border.width: 1
    border.color: ZvTheme.isDark ? ZvTheme.border : Qt.rgba(ZvTheme.border.r, ZvTheme.border.g, ZvTheme.border.b, 0.7)
    implicitHeight: header.height + 1 + content.implicitHeight + 32
    height: implicitHeight

    Item {
        id: header
        // Below `trailingBelowWidth` the header's action goes under the titles, which keep the card's width.
        readonly property bool below: root.trailing !== null && root.width > 0 && root.width < root.trailingBelowWidth
        readonly property real gap: below && trailingSlot.height > 0 ? 10 + trailingSlot.height : 0
        width: parent.width
        height: Math.max(64, titles.implicitHeight + gap + 32)
        SettingsGradientIcon {
            id: badge
            x: 16
            y: header.below ? 16 : (header.height - height) / 2
            size: 32
            icon: root.icon
            child: root.iconComponent
        }
        Column {
            id: titles
            x: badge.x + badge.width + 12
            y: header.below ? 16 : (header.height - implicitHeight) / 2
            width: header.width - x - 16 - (header.below || trailingSlot.width === 0 ? 0 : trailingSlot.width + 12)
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
            objectName: "settingsSectionTrailing"
            x: header.below ? titles.x : header.width - 16 - width
            y: header.below ? titles.y + titles.implicitHeight + 10 : (header.height - height) / 2
            sourceComponent: root.trailing
            width: item ? item.implicitWidth : 0
            height: item ? item.implicitHeight : 0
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
