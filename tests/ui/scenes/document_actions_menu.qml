import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The options menu of the page of an invoice of the stand-in (id 1), opened once the page has loaded.
Rectangle {
    id: scene
    implicitHeight: 1100
    color: ZvTheme.pageBg

    DocumentPage { id: page; anchors.fill: parent; typeSlug: "invoices"; documentId: "1" }
    ZvOverlayHost { anchors.fill: parent }
    QtObject { id: opener; property bool shown: false }
    // The demo user's terms sheet is set aside before the menu opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.shown) request.dismiss(); }
    }
    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    Timer {
        interval: 1500
        running: true
        onTriggered: {
            opener.shown = true;
            const button = scene.find(page, "documentPreviewOptions");
            if (button)
                button.clicked();
        }
    }
}
