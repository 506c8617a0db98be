import QtQuick
import Orvantis.Ui

// A classification choice: a ring marker (thick in the accent when selected) and the label; selected, the
// border takes the accent and the background a light tint of it.
Rectangle {
    id: root

    property string label
    property bool selected: false
    property color accent: "#F59E0B"
    signal tapped()

    implicitHeight: Math.max(52, text.implicitHeight + 24)
    radius: 12
    color: selected ? Qt.rgba(accent.r, accent.g, accent.b, ZvTheme.isDark ? 0.16 : 0.08) : ZvTheme.surface
    border.width: selected ? 2 : 1
    border.color: selected ? accent : hover.hovered ? ZvTheme.textMuted : ZvTheme.border
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    ZvHover { id: hover; anchors.fill: parent; focusRadius: root.radius; onTapped: root.tapped() }

    Row {
        x: 14
        width: parent.width - 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Rectangle {
            width: 18
            height: 18
            radius: 9
            color: "transparent"
            border.width: root.selected ? 5 : 1.5
            border.color: root.selected ? root.accent : ZvTheme.textMuted
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: text
            width: parent.width - 28
            text: root.label
            wrapMode: Text.Wrap
            maximumLineCount: 2
            color: ZvTheme.textPrimary
            font.pixelSize: 13
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
