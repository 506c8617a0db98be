import QtQuick
import Orvantis.Ui

// A small square icon button of the sidebar editor: always takes taps, so a dimmed button still answers;
// the indigo hover look only when not dimmed and it has an action; a dimmed button is drawn at 40 %.
Item {
    id: root

    property var icon
    property string tooltip
    property real size: 28
    property real iconSize: 12
    property color color: "transparent"
    property bool dimmed: false
    property var action: null

    signal tapped()

    width: size
    height: size
    opacity: dimmed ? 0.4 : 1

    readonly property bool highlighted: hover.hovered && !dimmed && (action !== null)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.highlighted ? ZvTheme.accentSoft : "transparent"
    }
    ZvIcon {
        anchors.centerIn: parent
        icon: root.icon
        size: root.iconSize
        color: root.highlighted ? ZvTheme.accent : (root.color.a > 0 ? root.color : ZvTheme.textMuted)
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        onTapped: {
            root.tapped();
            if (root.action)
                root.action();
        }
    }
    ZvTooltip { text: root.tooltip }
}
