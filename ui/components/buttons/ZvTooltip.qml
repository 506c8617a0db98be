import QtQuick
import Orvantis.Ui

// The kit's tooltip: shown after 400 ms of hovering its parent; 10 × 6 padding, 0xFF1E293B
// rounded 8, ZvText.xs in white, or, as a `card`, a white card with dark text; an optional `title`
// heads it. An empty text shows nothing. The popup is made on the first hover
// (a row of icon buttons builds none up front) and kept for later ones. An overlay that opens while
// the parent is hovered (the menu its tap opens) closes the tooltip until the pointer leaves: the
// tooltip is drawn above every overlay and would cover it.
Item {
    id: root

    property string text
    // A heading above the text (empty: none), in its own colour.
    property string title
    property color titleColor: "white"
    // A white card with dark text instead of the dark bubble.
    property bool card: false
    readonly property bool hovering: hover.hovered
    readonly property bool shown: popup !== null && popup.visible
    property QtObject popup: null
    // An overlay opened during this hover: nothing shows until the pointer leaves.
    property bool suppressed: false
    // The overlays open when this hover began: one more (a confirmation the tap opened, before the popup was even
    // made) keeps the tooltip away while it is open.
    property int overlaysAtHover: 0

    anchors.fill: parent

    // Made after the hover event has been delivered, not while the window is still handing it out.
    function makePopup() {
        if (root.popup !== null || !hover.hovered)
            return;
        const component = Qt.createComponent(Qt.resolvedUrl("ZvTooltipPopup.qml"));
        if (component.status === Component.Error)
            console.warn(component.errorString());
        else
            root.popup = component.createObject(root, { "owner": root });
    }

    HoverHandler {
        id: hover
        enabled: root.text.length > 0
        onHoveredChanged: {
            if (!hovered)
                root.suppressed = false;
            else
                root.overlaysAtHover = ZvOverlays.openCount;
            if (hovered && root.popup === null)
                Qt.callLater(root.makePopup);
        }
    }
}
