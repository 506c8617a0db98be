import QtQuick
import Orvantis.Ui

// A dashboard list row: leading, 12 px, the body filling the width and, when given, 12 px and the
// trailing part, on a background that shows the hover. A tappable row raises tapped() on a tap;
// any row shows the hover.
ZvHover {
    id: root

    property Component leading: null
    property Component body: null
    property Component trailing: null
    property bool tappable: false

    // The region is active only while tappable; the hover look follows the pointer either way.
    readonly property bool hovered: pointerOver

    readonly property color hoverColor: ZvTheme.isDark ? ZvTheme.hover : ZvGradients.withOpacity(ZvTheme.hover, 0.5)

    implicitHeight: Math.max(leadingLoader.height, bodyLoader.height, trailingLoader.height) + 12
    active: root.tappable

    Rectangle {
        objectName: "listRowBackground"
        anchors.fill: parent
        color: root.hovered ? root.hoverColor : ZvGradients.withOpacity(root.hoverColor, 0)
        Behavior on color {
            enabled: !ZvTheme.switching
            ColorAnimation {
                duration: 150
            }
        }
    }

    Loader {
        id: leadingLoader
        objectName: "listRowLeading"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.leading
    }

    Loader {
        id: bodyLoader
        objectName: "listRowBody"
        x: leadingLoader.x + leadingLoader.width + 12
        width: Math.max(0, (trailingLoader.active ? trailingLoader.x - 12 : root.width - 12) - x)
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.body
    }

    Loader {
        id: trailingLoader
        objectName: "listRowTrailing"
        active: root.trailing !== null
        x: root.width - 12 - width
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.trailing
    }
}
