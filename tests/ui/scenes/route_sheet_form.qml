import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// The trip form, opened by the create link once the first page of trips has loaded. `partyId` (a
// customer of the first shop; 0: none) is chosen once the form has begun, so that the distance
// estimate runs: shown, waiting (--fault /api/mobile/route-sheets/distance=delay) or failed (=500).
Rectangle {
    id: scene
    property int partyId: 0
    implicitHeight: 1100
    color: ZvTheme.pageBg

    function findForm(item) {
        if (item.objectName === "routeSheetForm" && item.form)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findForm(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }

    RouteSheetsPage {
        anchors.fill: parent
        create: true
    }
    ZvOverlayHost {
        id: host
        anchors.fill: parent
    }
    Timer {
        running: scene.partyId > 0
        interval: 20
        repeat: true
        onTriggered: {
            const form = scene.findForm(host);
            if (!form)
                return;
            running = false;
            form.form.setKind("customer");
            form.form.setParty(scene.partyId);
        }
    }
}
