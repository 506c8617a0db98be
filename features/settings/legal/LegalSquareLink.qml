import QtQuick
import Orvantis.Ui

// A 36 px link button of the listings card; without `available` it is grey, shows the forbidden
// pointer and ignores taps, and still shows its tooltip.
Item {
    id: root

    property var icon
    property string tooltip
    property color iconColor: "#FF4F46E5"
    property color background: "#FFEEF2FF"
    property color hoverBackground: "#FFE0E7FF"
    property bool available: true

    signal tapped()

    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.Button
    Accessible.name: root.tooltip

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: !root.available ? (ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF3F4F6") : (hover.hovered ? root.hoverBackground : root.background)
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        ZvIcon {
            anchors.centerIn: parent
            icon: root.icon
            size: 14
            color: root.available ? root.iconColor : "#FF9CA3AF"
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        cursorShape: root.available ? Qt.PointingHandCursor : Qt.ForbiddenCursor
        onTapped: if (root.available) root.tapped()
    }
    ZvTooltip { text: root.tooltip }
}
