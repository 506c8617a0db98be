import QtQuick
import Orvantis.Ui

// A small rounded badge in a tone: the tone's background and text in the light theme, the accent
// (tinted) in the dark theme; an optional icon before the label and an optional tooltip.
Rectangle {
    id: root

    property string label
    property var tone: ({ "background": "#F3F4F6", "text": "#374151", "accent": "#9CA3AF" })
    property var icon: null
    property string tooltip
    property real maxWidth: 260
    readonly property color ink: ZvTheme.isDark ? tone.accent : tone.text

    objectName: "sdBadge"
    implicitWidth: Math.min(maxWidth, row.implicitWidth + 14)
    implicitHeight: 22
    radius: 6
    color: ZvTheme.isDark ? Qt.rgba(tone.accent.r, tone.accent.g, tone.accent.b, 0.16) : Qt.rgba(tone.background.r, tone.background.g, tone.background.b, 0.55)
    border.width: 1
    border.color: ZvTheme.isDark ? Qt.rgba(tone.accent.r, tone.accent.g, tone.accent.b, 0.35) : tone.background

    Row {
        id: row
        x: 7
        width: parent.width - 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        ZvIcon {
            visible: ZvIcons.glyphOf(root.icon).valid
            icon: root.icon
            size: 10
            color: root.ink
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            width: Math.min(implicitWidth, row.width - (root.icon ? 14 : 0))
            text: root.label
            textFormat: Text.PlainText
            color: root.ink
            font.pixelSize: 11
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    HoverHandler { id: hover; enabled: root.tooltip.length > 0 }
    ZvTooltip { text: hover.hovered ? root.tooltip : "" }
}
