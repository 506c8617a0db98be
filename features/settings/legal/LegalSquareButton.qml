import QtQuick
import Orvantis.Ui

// A square toolbar button of the terms editor: filled (with a faint shadow in the light theme)
// while hovered or active; its tooltip shows after 400 ms when not empty.
Item {
    id: root

    property var icon
    property Component face: null
    property string tooltip
    property real size: 32
    property real radius: 8
    property bool active: false
    property color iconColor: ZvTheme.textSecondary
    readonly property bool filled: hover.hovered || active

    signal tapped()

    implicitWidth: face ? Math.max(size, faceLoader.implicitWidth + 16) : size
    implicitHeight: size
    Accessible.role: Accessible.Button
    Accessible.name: root.tooltip

    Rectangle {
        visible: root.filled && !ZvTheme.isDark
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: -1
        radius: root.radius
        color: Qt.rgba(0, 0, 0, 0.05)
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.filled ? (ZvTheme.isDark ? ZvTheme.hoverStrong : "white") : "transparent"
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 120 } }
    }
    ZvIcon {
        visible: !root.face
        anchors.centerIn: parent
        icon: root.icon
        size: 14
        color: root.iconColor
    }
    Loader {
        id: faceLoader
        anchors.centerIn: parent
        sourceComponent: root.face
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onTapped: root.tapped()
    }
    ZvTooltip { text: root.tooltip }
}
