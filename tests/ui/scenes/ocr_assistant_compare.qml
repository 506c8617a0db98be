import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The comparison of a read invoice with the shop's document it repeats, opened from its card.
Rectangle {
    id: scene
    implicitHeight: 900
    color: ZvTheme.pageBg

    function findNamed(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findNamed(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    ZvOverlayHost { id: overlays; anchors.fill: parent }
    OcrAssistantHost {
        id: host
        context: AppServices.pageContext
        Component.onCompleted: Qt.callLater(openAssistant)
        onSessionChanged: if (session) starter.start()
    }
    Timer {
        id: starter
        interval: 300
        onTriggered: {
            host.session.goTo(2);
            host.session.addFileRecords([{ name: "wallonie-hosting.pdf", bytes: "wallonie hosting" }]);
        }
    }
    Timer {
        interval: 100
        repeat: true
        running: host.session !== null && host.session.step === 2 && host.session.readyFiles.length === 1 && !host.session.anyBusy
        onTriggered: { host.session.goTo(3); opener.start(); }
    }
    Timer {
        id: opener
        interval: 100
        repeat: true
        onTriggered: {
            const card = scene.findNamed(scene, "ocrCard_wallonie-hosting.pdf");
            if (card && card.entry.duplicateOfDocumentId > 0) {
                stop();
                card.compare();
            }
        }
    }
}
