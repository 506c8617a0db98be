import QtQuick
import Orvantis.App

// The whole application signed in, with the shop menu open from the sidebar's shop block (the
// drawer's sidebar on a phone). The scenes around it set `menu` ("user", or "" for none) and
// `collapse` (the sidebar's collapsed rail).
OrvantisApp {
    id: app
    implicitHeight: 800
    property string menu: "shop"
    property bool collapse: false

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
            if (!shell)
                return;
            if (app.collapse && ShellController.preferences.sidebarExpanded)
                ShellController.preferences.toggleSidebar();
            if (app.menu.length === 0)
                return;
            if (shell.mobile)
                shell.openDrawer();
            drawerWait.start();
        }
    }
    Timer {
        id: drawerWait
        interval: 400
        onTriggered: {
            const shell = app.find(app, "appShell");
            const sidebar = app.find(shell, shell.mobile ? "shellDrawerSidebar" : "shellSidebar");
            const block = app.find(sidebar, app.menu === "shop" ? "sidebarShopBlock" : "sidebarUserBlock");
            if (!sidebar || !block)
                return;
            const width = sidebar.collapsed ? 240 : 228;
            if (app.menu === "shop")
                sidebar.shopMenuRequested(block, sidebar.collapsed, width);
            else
                sidebar.userMenuRequested(block, sidebar.collapsed, width);
        }
    }
}
