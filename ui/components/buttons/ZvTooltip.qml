import QtQuick
import Orvantis.Ui

// The kit's tooltip: shown after 400 ms of hovering its parent; 10 × 6 padding, 0xFF1E293B
// rounded 8, ZvText.xs in white, or, as a `card`, a white card with dark text; an optional `title`
// heads it. An empty text shows nothing. The popup is made once the first hover has lasted 400 ms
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
    // The pointer has rested on the parent for the delay, in this hover: the popup may show.
    property bool waited: false
    // An overlay opened during this hover: nothing shows until the pointer leaves.
    property bool suppressed: false
    // The overlays open when this hover began: one more (a confirmation the tap opened, before the popup was even
    // made) keeps the tooltip away while it is open.
    property int overlaysAtHover: 0

    anchors.fill: parent

    function makePopup() {
        const component = Qt.createComponent(Qt.resolvedUrl("ZvTooltipPopup.qml"));
        if (component.status === Component.Error)
            console.warn(component.errorString());
        else
            root.popup = component.createObject(root, { "owner": root });
    }

    // The delay is the tooltip's own, not the popup's: it ends with the hover, and with the tooltip when its row goes
    // out of the window (a list that builds its rows again, as a switch of language does, under the pointer). Neither
    // a popup's delay nor a call made later would still end then, opening a popup with no window or making one in a
    // context that is gone.
    Timer {
        interval: 400
        running: hover.hovered && root.text.length > 0 && root.Window.window !== null
        onTriggered: {
            root.waited = true;
            if (root.popup === null)
                root.makePopup();
        }
    }

    HoverHandler {
        id: hover
        enabled: root.text.length > 0
        onHoveredChanged: {
            if (!hovered) {
                root.suppressed = false;
                root.waited = false;
            } else {
                root.overlaysAtHover = ZvOverlays.openCount;
            }
        }
    }
}
