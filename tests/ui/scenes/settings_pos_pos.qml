import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its "pos" section against the stand-in (the signed-in user's first shop), with the
// detail panel of one point of sale open (`panel`, an id; 0 for none) and the hours of `hours` shown.
Rectangle {
    id: scene

    property int panel: 84
    property int hours: 84

    implicitHeight: panel > 0 ? 3600 : 2200
    color: ZvTheme.pageBg

    ShopSettingsPage {
        id: page
        anchors.fill: parent
        section: "pos"
    }

    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const kids = item.data || [];
        for (let i = 0; i < kids.length; ++i) {
            const found = find(kids[i], name);
            if (found)
                return found;
        }
        return null;
    }

    // Once the points of sale are read, open the panel and show the hours asked for.
    Timer {
        interval: 50
        repeat: true
        running: true
        onTriggered: {
            const state = scene.find(page, "pointOfSaleSectionState");
            if (!state || state.loading)
                return;
            if (scene.panel > 0)
                state.togglePanel(scene.panel);
            if (scene.hours > 0)
                state.showHoursOf(scene.hours);
            running = false;
        }
    }
}
