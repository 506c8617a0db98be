import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its "sidebar" section against the stand-in (shoot with --signed-in). `mode`:
// "plain" as loaded; "pending" after a few edits (a hidden entry, a new label, a new section, a move);
// "color" the same with the colour dialog open on the first entry whose colour may change; "icon" and "new"
// with the icon dialog or the new-section dialog open.
Rectangle {
    id: scene
    property string mode: "plain"
    property bool edited: false
    implicitHeight: 1600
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
        section: "sidebar"
    }
    ZvOverlayHost { anchors.fill: parent }

    Timer {
        interval: 200
        repeat: true
        running: scene.mode !== "plain" && !scene.edited
        onTriggered: {
            const section = scene.find(page, "sidebarSection");
            if (!section || !section.editor || section.editor.loading)
                return;
            scene.edited = true;
            const editor = section.editor;
            const sections = editor.sections;
            const first = sections[sections.length > 1 ? 1 : 0];
            editor.toggleHiddenOf(first.items[first.items.length - 1].slug);
            editor.setLabelOf(first.items[0].slug, "Mes ventes");
            editor.createSection("Favoris");
            editor.moveTo(first.items[1].slug, first.key, "custom_-1");
            if (scene.mode === "icon") {
                section.sectionState.editIcon(first.items[0].slug);
                return;
            }
            if (scene.mode === "new") {
                section.sectionState.newSection();
                return;
            }
            if (scene.mode === "color") {
                for (const s of editor.sections)
                    for (const item of s.items)
                        if (!item.lockColor && !item.shortcut) {
                            section.sectionState.editColor(item.slug);
                            return;
                        }
            }
        }
    }
}
