import QtQuick
import Orvantis.Ui

// A status pill of the schedule pages: the kit's badge at its smallest size, sized to its optional icon and
// label. Light mode draws the tone's background and text colours; dark mode its accent, at 18 % behind.
ZvBadge {
    id: root

    property string label
    // { background, text, accent } (ZvSchedule.tone)
    property var tone: ZvSchedule.tone("#F3F4F6", "#374151", "#9CA3AF")
    readonly property color foreground: ZvTheme.isDark ? tone.accent : tone.text

    objectName: "schedPill"
    text: label
    size: ZvBadgeSize.Xs
    backgroundColor: ZvTheme.isDark ? Qt.rgba(tone.accent.r, tone.accent.g, tone.accent.b, 0.18) : tone.background
    textColor: foreground
}
