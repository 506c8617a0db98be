import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The beneficiaries section with its add dialog, opened once the list has loaded.
Rectangle {
    id: scene
    implicitHeight: 1000
    color: ZvTheme.pageBg

    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    ShopSettingsPage {
        id: page
        anchors.fill: parent
        section: "beneficiaries"
    }
    Timer {
        property bool opened: false
        interval: 50
        repeat: true
        running: !opened
        onTriggered: {
            const section = scene.find(page, "beneficiariesSection");
            if (section && !section.sectionState.loading) {
                opened = true;
                section.sectionState.add();
            }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
}
