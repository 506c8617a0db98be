import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvantis.Ui

// The popup of a ZvTooltip, made by the tooltip the first time its parent is hovered.
Basic.ToolTip {
    id: tip

    property Item owner: null

    objectName: "zvTooltipPopup"
    parent: owner
    visible: owner !== null && owner.hovering && owner.text.length > 0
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
    contentItem: ZvLabel {
        text: tip.text
        textStyle: ZvText.xs("white")
        wrapMode: Text.Wrap
    }
}
