import QtQuick
import Orvantis.Ui

// An icon on a tinted square (corners 0.3 of the side unless given) or circle, filled with a
// gradient, a colour or the theme's soft accent; the icon at 0.45 of the side unless given.
Item {
    id: root

    property var icon: null
    property real size: 40
    // 0: 0.45 of the size.
    property real iconSize: 0
    property color backgroundColor
    // A zvGradient; the icon is white on it unless an icon colour is given.
    property var gradient: null
    property color iconColor
    // Negative: 0.3 of the size.
    property real radius: -1
    property bool circle: false
    property color borderColor
    property real borderWidth: 0

    readonly property bool hasGradient: !!gradient && gradient.valid
    readonly property real cornerRadius: circle ? size / 2 : (radius >= 0 ? radius : size * 0.3)
    readonly property real glyphSize: iconSize > 0 ? iconSize : size * 0.45

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "zvIconBoxFill"
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.hasGradient ? "transparent" : (root.backgroundColor.valid ? root.backgroundColor : ZvTheme.accentSoft)
        border.width: root.borderColor.valid ? root.borderWidth : 0
        border.color: root.borderColor.valid ? root.borderColor : "transparent"
    }

    ZvGradientBox {
        anchors.fill: parent
        visible: root.hasGradient
        radius: root.cornerRadius
        gradient: root.hasGradient ? root.gradient : ZvGradients.linear([])
        borderColor: root.borderColor.valid ? root.borderColor : "transparent"
        borderWidth: root.borderColor.valid ? root.borderWidth : 0
    }

    ZvIcon {
        objectName: "zvIconBoxIcon"
        anchors.centerIn: parent
        icon: root.icon
        size: root.glyphSize
        color: root.iconColor.valid ? root.iconColor : (root.hasGradient ? "white" : ZvTheme.accent)
    }
}
