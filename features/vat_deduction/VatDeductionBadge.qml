import QtQuick
import Orvantis.Ui

// A small bold badge of the deduction rates ("Verrouillé", "Personnalisé", "Custom"): in the dark theme the
// foreground at 18 % as background and the foreground lightened as text.
Rectangle {
    id: root

    property string text
    property color background
    property color foreground
    property var icon: null
    property bool large: false
    readonly property color shownText: ZvTheme.isDark ? Qt.tint(foreground, Qt.rgba(1, 1, 1, 0.35)) : foreground

    implicitWidth: row.implicitWidth + 12
    implicitHeight: row.implicitHeight + 6
    radius: height / 2
    color: ZvTheme.isDark ? Qt.rgba(foreground.r, foreground.g, foreground.b, 0.18) : background

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        ZvIcon { visible: ZvIcons.glyphOf(root.icon).valid; anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: root.large ? 10 : 9; color: root.shownText }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.text; textStyle: root.large ? ZvText.xs(root.shownText, Font.Bold) : ZvText.xxs(root.shownText, Font.Bold) }
    }
}
