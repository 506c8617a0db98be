import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvantis.Ui

// The popup of a ZvTooltip, made by the tooltip the first time its parent is hovered.
Basic.ToolTip {
    id: tip

    property Item owner: null

    objectName: "zvTooltipPopup"
    parent: owner
    visible: owner !== null && owner.hovering && !owner.suppressed && owner.text.length > 0
    delay: 400
    text: owner ? owner.text : ""
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    margins: 8
    background: Rectangle {
        color: "#FF1E293B"
        radius: ZvRadius.rBase
    }
    // An overlay opening over the hovered parent (its menu, its modal) ends the tooltip for this hover.
    Connections {
        target: ZvOverlays
        function onRequestOpened() {
            if (tip.owner !== null && tip.owner.hovering)
                tip.owner.suppressed = true;
        }
    }
    contentItem: ZvLabel {
        text: tip.text
        textStyle: ZvText.xs("white")
        wrapMode: Text.Wrap
    }
}
