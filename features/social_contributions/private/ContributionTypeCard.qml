import QtQuick
import Orvantis.Ui

// The choice card of one contribution type: its icon in the type's colour over its label (two lines at most),
// tinted in teal when selected or hovered, with a teal border and a soft glow when selected.
Rectangle {
    id: root

    /** { slug, label, icon, colour } */
    required property var info
    property bool selected: false
    signal tapped

    height: 84
    radius: 12
    color: selected || hover.hovered ? (ZvTheme.isDark ? "#1F14B8A6" : "#0F14B8A6") : "transparent"
    border.width: selected ? 2 : 1
    border.color: selected ? "#14B8A6" : (hover.hovered ? "#8014B8A6" : ZvTheme.border)

    // The glow: a wider, fading teal outline behind the border.
    Rectangle {
        visible: root.selected
        z: -1
        anchors.fill: parent
        anchors.margins: -4
        radius: root.radius + 4
        color: "transparent"
        border.width: 4
        border.color: "#2614B8A6"
    }
    ZvHover { id: hover; anchors.fill: parent; onTapped: root.tapped() }
    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 6
        ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: root.info.icon; size: 18; color: root.info.colour }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.info.label
            textFormat: Text.PlainText
            textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Medium)
        }
    }
}
