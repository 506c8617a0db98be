import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvantis.Ui

// The kit's tooltip: shown after 400 ms of hovering its parent; 10 × 6 padding, 0xFF1E293B
// rounded 8, ZvText.xs in white. An empty text shows nothing.
Item {
    id: root

    property string text
    readonly property bool shown: tip.visible

    anchors.fill: parent

    HoverHandler {
        id: hover
        enabled: root.text.length > 0
    }

    Basic.ToolTip {
        id: tip
        objectName: "zvTooltipPopup"
        parent: root
        visible: hover.hovered && root.text.length > 0
        delay: 400
        text: root.text
        leftPadding: 10
        rightPadding: 10
        topPadding: 6
        bottomPadding: 6
        margins: 8
        background: Rectangle {
            color: "#FF1E293B"
            radius: ZvRadius.rBase
        }
        contentItem: ZvLabel {
            text: tip.text
            textStyle: ZvText.xs("white")
            wrapMode: Text.Wrap
        }
    }
}
