import QtQuick
import Orvantis.Ui

// The frame of the coloured figure cards: a rounded box filled with the gradient, with an optional
// accent glow, holding the content inside the paddings. Content is drawn in white (foreground);
// with motion the content's animated figures repaint inside a ZvStatCardMotion.
Item {
    id: root

    property var gradient: ZvStatLayout.statGradient()
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property real radius: 16
    property bool glow: false
    property bool motion: false
    // The colour of the content's texts and icons.
    readonly property color foreground: "white"
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width + leftPadding + rightPadding
    implicitHeight: holder.childrenRect.height + topPadding + bottomPadding

    ZvBoxShadow {
        objectName: "gradientCardGlow"
        visible: root.glow
        anchors.fill: box
        anchors.margins: -extent
        radius: root.radius
        color: "#4D6366F1"
        offsetY: 8
        blur: 24
    }
    ZvGradientBox {
        id: box
        objectName: "gradientCardBox"
        anchors.fill: parent
        radius: root.radius
        gradient: root.gradient
    }
    ZvStatCardMotion {
        objectName: "gradientCardMotion"
        x: root.leftPadding
        y: root.topPadding
        width: Math.max(0, root.width - root.leftPadding - root.rightPadding)
        height: Math.max(0, root.height - root.topPadding - root.bottomPadding)
        Item {
            id: holder
            objectName: "gradientCardContent"
            width: parent.width
            height: parent.height
        }
    }
}
