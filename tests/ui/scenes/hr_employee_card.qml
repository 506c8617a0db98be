import QtQuick
import Orvantis.Ui
import Orvantis.Hr

// The employee form editing the first employee (locked card data, a stored picture and a PDF, a journal), opened
// from the HR page once it has loaded. With `toCard` the modal's content is scrolled to the identity-card section.
Rectangle {
    id: scene
    property bool toCard: false
    implicitHeight: 2200
    color: ZvTheme.pageBg

    function findNamed(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findNamed(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    HrPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() { page.pageState.openForm(1); }
        }
    }
    ZvOverlayHost { id: host; anchors.fill: parent }
    Timer {
        interval: 700
        running: scene.toCard
        repeat: true
        onTriggered: {
            const card = scene.findNamed(host, "hrIdCardSection");
            if (!card)
                return;
            for (let p = card.parent; p; p = p.parent) {
                if (p.contentY !== undefined && p.contentHeight !== undefined) {
                    p.contentY = Math.max(0, p.contentHeight - p.height);
                    break;
                }
            }
            running = false;
        }
    }
}
