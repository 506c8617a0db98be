import QtQuick
import Orvantis.Ui

// A square with a top-left to bottom-right gradient holding a white icon, or a given component.
Rectangle {
    id: root

    property var icon: ZvIcons.solid(0xF013)
    property Component child: null
    property real size: 32
    property real iconSize: size * 0.42
    property color from: "#FF6366F1"
    property color to: "#FF7C3AED"

    width: size
    height: size
    radius: size > 32 ? 12 : 8
    color: "transparent"
    ZvGradientBox {
        objectName: "settingsGradientIconFill"
        anchors.fill: parent
        radius: parent.radius
        gradient: ZvGradients.linear([root.from, root.to], [], Qt.point(-1, -1), Qt.point(1, 1))
    }
    ZvIcon {
        visible: root.child === null
        anchors.centerIn: parent
        icon: root.icon
        size: root.iconSize
        color: "#FFFFFFFF"
    }
    Loader {
        anchors.centerIn: parent
        sourceComponent: root.child
    }
}
