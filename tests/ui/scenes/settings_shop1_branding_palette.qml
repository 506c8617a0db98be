import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its "branding" section with the overlays hosted; "--set palette=true" opens the main
// colour's palette once the settings are shown.
Rectangle {
    id: scene

    property bool palette: false

    implicitHeight: 1400
    color: ZvTheme.pageBg

    function firstNamed(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = firstNamed(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    ShopSettingsPage {
        id: page
        anchors.fill: parent
        section: "branding"
    }
    ZvOverlayHost { anchors.fill: parent }
    Timer {
        interval: 50
        repeat: true
        running: scene.palette
        onTriggered: {
            const field = scene.firstNamed(page, "settingsColorField");
            if (!field || !field.visible)
                return;
            running = false;
            field.openPalette();
        }
    }
}
