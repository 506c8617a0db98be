import QtQuick
import Orvantis.App

// The whole application signed in on a shop without a linked bank account: on the to-do page the bank
// banner above the page (the floating notice never beside it); with onDashboard, the dashboard,
// where the bank set-up prompt comes first, alone.
OrvantisApp {
    property bool onDashboard: false

    implicitHeight: 800

    Timer {
        interval: 1200
        running: true
        onTriggered: {
            if (!onDashboard)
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
