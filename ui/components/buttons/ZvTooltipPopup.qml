import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvantis.Ui

// The popup of a ZvTooltip, made by the tooltip once its parent has been hovered for the tooltip's delay.
Basic.ToolTip {
    id: tip

    property Item owner: null

    objectName: "zvTooltipPopup"
    parent: owner
    // Only while the owner is in a window: a row that its list takes out under the pointer (a filter, an answer) leaves
    // the window still hovered until it is deleted, and the delay's end would then open a popup with no window.
    visible: owner !== null && owner.Window.window !== null && owner.hovering && owner.waited && !owner.suppressed && owner.text.length > 0
        && ZvOverlays.openCount <= owner.overlaysAtHover
    text: owner ? owner.text : ""
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    margins: 8
    readonly property bool card: owner !== null && owner.card
    background: Rectangle {
        color: tip.card ? "#FFFFFFFF" : "#FF1E293B"
        radius: ZvRadius.rBase
        border.width: tip.card ? 1 : 0
        border.color: "#FFE5E7EB"
    }
    // An overlay opening over the hovered parent (its menu, its modal) ends the tooltip for this hover.
    Connections {
        target: ZvOverlays
        function onRequestOpened() {
            if (tip.owner !== null && tip.owner.hovering)
                tip.owner.suppressed = true;
        }
    }
    // The heading, when there is one, above the text; the text wraps once the window narrows the popup.
    contentItem: Item {
        implicitWidth: Math.max(titleLabel.visible ? titleLabel.implicitWidth : 0, textLabel.implicitWidth)
        implicitHeight: (titleLabel.visible ? titleLabel.height + 2 : 0) + textLabel.height
        ZvLabel {
            id: titleLabel
            objectName: "zvTooltipTitle"
            visible: tip.owner !== null && tip.owner.title.length > 0
            width: parent.width
            text: tip.owner ? tip.owner.title : ""
            textStyle: ZvText.xs(tip.owner ? tip.owner.titleColor : "white", 600)
        }
        ZvLabel {
            id: textLabel
            objectName: "zvTooltipText"
            y: titleLabel.visible ? titleLabel.height + 2 : 0
            width: parent.width
            text: tip.text
            textStyle: ZvText.xs(tip.card ? "#FF374151" : "white")
            wrapMode: Text.Wrap
        }
    }
}
