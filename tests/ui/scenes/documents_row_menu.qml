import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The invoices list of the stand-in with the first row's options menu open (the card's on a phone).
Rectangle {
    id: scene
    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentsListPage { id: page; anchors.fill: parent; typeSlug: "invoices" }
    ZvOverlayHost { anchors.fill: parent }
    QtObject { id: opener; property bool shown: false }
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.shown) request.dismiss(); }
    }
    function find(item, name) {
        if (item.objectName === name && item.visible)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    Timer {
        interval: 1800
        running: true
        onTriggered: {
            opener.shown = true;
            const button = scene.find(page, "actionMenuButton") || scene.find(page, "cardMenuButton");
            if (button)
                button.clicked();
        }
    }
}
