import QtQuick
import Orvantis.LegalPages

// Draws a laid-out legal document (LegalArticle.layout): a vertical stack of blocks, of which only
// those in or near the visible part of the nearest Flickable (or of the window) are made. Every
// block is placed from its measured height, so the view's height is the document's from the start.
// Links are reported through linkActivated when linksEnabled; keyed blocks (the listed headings)
// can be found with keyY(key) to scroll to them.
Item {
    id: root

    property var layout: ({ kind: "empty" })
    // Or the object whose `layout` it is (LegalArticle, LegalTermsLayout): read without copying it into the script.
    property QtObject source: null
    property bool linksEnabled: false
    property var keyedItems: ({})
    // The scrolling area the view is seen through; found among the ancestors when left unset.
    property Flickable flickable: null
    readonly property alias blocks: blocks

    signal linkActivated(string href)

    // The vertical position of the block drawn under the key, in this view's coordinates, or -1.
    function keyY(key) {
        const item = root.keyedItems[key];
        if (item)
            return item.mapToItem(root, 0, 0).y;
        return blocks.keyY(key);
    }
    function registerKey(key, item) {
        root.keyedItems[key] = item;
    }
    function unregisterKey(key, item) {
        if (root.keyedItems[key] === item)
            delete root.keyedItems[key];
    }
    function activate(href) {
        if (root.linksEnabled && href.length > 0)
            root.linkActivated(href);
    }

    property Flickable scroller: null
    function findScroller() {
        if (root.flickable)
            return root.flickable;
        for (let p = root.parent; p; p = p.parent) {
            if (p instanceof Flickable)
                return p;
        }
        return null;
    }
    function updateViewport() {
        if (root.scroller) {
            const top = root.scroller.mapToItem(root, 0, 0).y;
            blocks.setViewport(top, top + root.scroller.height);
        } else if (root.Window.window) {
            const top = -root.mapToItem(null, 0, 0).y;
            blocks.setViewport(top, top + root.Window.height);
        }
    }

    implicitHeight: blocks.contentHeight

    onParentChanged: {
        root.scroller = root.findScroller();
        root.updateViewport();
    }
    onFlickableChanged: {
        root.scroller = root.findScroller();
        root.updateViewport();
    }
    onYChanged: root.updateViewport()
    onHeightChanged: root.updateViewport()
    Component.onCompleted: {
        root.scroller = root.findScroller();
        root.updateViewport();
    }
    Connections {
        target: root.scroller
        function onContentYChanged() { root.updateViewport(); }
        function onHeightChanged() { root.updateViewport(); }
        function onContentHeightChanged() { root.updateViewport(); }
    }
    Connections {
        target: root.scroller ? null : root.Window.window
        function onHeightChanged() { root.updateViewport(); }
    }

    LegalHtmlBlockWindow {
        id: blocks
        source: root.source
        document: root.source ? ({}) : root.layout
        width: root.width
    }

    Repeater {
        model: blocks
        LegalHtmlBlock {
            id: drawn
            required property var blockNode
            required property real blockTop
            required property int blockIndex
            y: blockTop
            width: root.width
            node: blockNode
            view: root
            function report() {
                blocks.setDrawnHeight(drawn.blockIndex, drawn.width, drawn.implicitHeight);
            }
            onImplicitHeightChanged: report()
            onWidthChanged: report()
            Component.onCompleted: report()
        }
    }
}
