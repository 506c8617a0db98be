import QtQuick
import Orvantis.App

// The whole application signed in, on a phone, with the drawer open over the dashboard.
OrvantisApp {
    id: app
    implicitHeight: 800

    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name && item.visible)
            return item;
        const children = item.children || [];
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    Timer {
        interval: 1500
        running: true
        onTriggered: {
            const shell = app.find(app, "appShell");
            if (shell)
                shell.openDrawer();
        }
    }
}
