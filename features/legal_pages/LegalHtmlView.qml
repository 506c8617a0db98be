import QtQuick

// Draws a laid-out legal document (LegalArticle.layout): a vertical stack of blocks. Links are
// reported through linkActivated when linksEnabled; keyed blocks (the listed headings) can be
// found with keyY(key) to scroll to them.
Item {
    id: root

    property var layout: ({ kind: "empty" })
    property bool linksEnabled: false
    property var keyedItems: ({})

    signal linkActivated(string href)

    // The vertical position of the block drawn under the key, in this view's coordinates, or -1.
    function keyY(key) {
        const item = root.keyedItems[key];
        if (!item)
            return -1;
        return item.mapToItem(root, 0, 0).y;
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

    implicitHeight: body.implicitHeight
    implicitWidth: body.implicitWidth

    LegalHtmlBlock {
        id: body
        width: root.width
        node: root.layout
        view: root
    }
}
