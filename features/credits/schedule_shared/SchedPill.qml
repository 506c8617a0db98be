import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// A status pill of the schedule pages: fully rounded, sized to its optional icon and label. Light mode
// draws the tone's background and text colours; dark mode its accent, at 18 % behind.
Rectangle {
    id: root

    property string label
    // { background, text, accent } (SchedKit.tone)
    property var tone: SchedKit.tone("#F3F4F6", "#374151", "#9CA3AF")
    property var icon: null
    readonly property color foreground: ZvTheme.isDark ? tone.accent : tone.text

    objectName: "schedPill"
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 4
    radius: height / 2
    color: ZvTheme.isDark ? Qt.rgba(tone.accent.r, tone.accent.g, tone.accent.b, 0.18) : tone.background

    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        spacing: 4
        ZvIcon {
            visible: root.icon !== null && root.icon !== undefined
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 9
            color: root.foreground
        }
        ZvLabel {
            objectName: "schedPillLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: ZvText.xxs(root.foreground, Font.DemiBold)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
