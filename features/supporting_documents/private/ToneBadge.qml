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
    readonly property bool hasIcon: ZvIcons.glyphOf(icon).valid
    readonly property real iconPart: hasIcon ? 14 : 0

    objectName: "sdBadge"
    implicitWidth: Math.min(maxWidth, iconPart + text.implicitWidth + 14)
    implicitHeight: 22
    radius: 6
    color: ZvTheme.isDark ? Qt.rgba(tone.accent.r, tone.accent.g, tone.accent.b, 0.16) : Qt.rgba(tone.background.r, tone.background.g, tone.background.b, 0.55)
    border.width: 1
    border.color: ZvTheme.isDark ? Qt.rgba(tone.accent.r, tone.accent.g, tone.accent.b, 0.35) : tone.background

    ZvIcon {
        x: 7
        visible: root.hasIcon
        icon: root.icon
        size: 10
        color: root.ink
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        id: text
        x: 7 + root.iconPart
        width: Math.max(0, root.width - 14 - root.iconPart)
        text: root.label
        textFormat: Text.PlainText
        color: root.ink
        font.pixelSize: 11
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 1
        anchors.verticalCenter: parent.verticalCenter
    }
    HoverHandler { id: hover; enabled: root.tooltip.length > 0 }
    ZvTooltip { text: hover.hovered ? root.tooltip : "" }
}
