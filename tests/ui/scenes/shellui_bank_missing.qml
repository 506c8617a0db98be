import QtQuick
import Orvantis.App

// The whole application signed in on a shop without a linked bank account: the bank banner above
// the page and, beside the sidebar, the floating bank notice.
OrvantisApp {
    implicitHeight: 800

    Timer {
        interval: 1200
        running: true
        onTriggered: {
            AppRouter.go("/todo");
            const shops = ShellController.shop.shops || [];
            for (let i = 0; i < shops.length; ++i) {
                if (shops[i].id !== ShellController.shop.currentShopId) {
                    ShellController.shop.switchShopFromUi(shops[i].id);
                    break;
                }
            }
        }
    }
}
