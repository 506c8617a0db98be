import QtQuick
import Orvantis.Ui

// A numeric bubble: the count, or the maximum followed by "+" above it. Bordered (and not soft)
// it has a white ring and a glow of its colour; soft, a 15 % fill and the text in the colour.
Item {
    id: root

    property int count: 0
    property color color: "#FFEF4444"
    // The height and minimum width.
    property real size: 18
    property int maximum: 99
    property bool bordered: false
    property bool soft: false

    readonly property string text: ZvBadgeStyle.countText(count, maximum)
    readonly property bool ringed: bordered && !soft
    readonly property real borderWidth: ringed ? 2 : 0

    implicitHeight: size
    implicitWidth: Math.max(size, label.implicitWidth + 2 * (5 + borderWidth))

    ZvBoxShadow {
        objectName: "countShadow"
        visible: root.ringed
        anchors.fill: box
        anchors.margins: -extent
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.5)
        offsetY: 2
        blur: 8
        radius: box.radius
    }

    Rectangle {
        id: box
        objectName: "countBox"
        anchors.fill: parent
        radius: root.size / 2
        color: root.soft ? Qt.rgba(root.color.r, root.color.g, root.color.b, 0.15) : root.color
        border.width: root.borderWidth
        border.color: "white"
    }

    ZvLabel {
        id: label
        objectName: "countText"
        anchors.centerIn: parent
        text: root.text
        textStyle: ZvText.sans(root.soft ? root.color : "white", root.size * 0.56, 700, 1.0)
        horizontalAlignment: Text.AlignHCenter
    }
}
