import QtQuick
import Orvantis.Ui

// The look of every popover: the content inside the padding on the theme's surface, with a 1 px
// border, the corner radius and two soft shadows.
Item {
    id: panel

    default property alias content: inner.data
    property real padding: 0
    property real radius: 20
    readonly property real contentWidth: Math.max(0, width - 2 * padding)
    readonly property real contentHeight: Math.max(0, height - 2 * padding)

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding

    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        color: "#1A000000"
        offsetY: 20
        blur: 25
        spread: -5
        radius: panel.radius
    }
    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        color: "#1A000000"
        offsetY: 8
        blur: 10
        spread: -6
        radius: panel.radius
    }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: ZvTheme.surface
        border.width: 1
        border.color: ZvTheme.border
    }
    Item {
        id: inner
        x: panel.padding
        y: panel.padding
        width: panel.contentWidth
        height: panel.contentHeight
        clip: true
    }
}
