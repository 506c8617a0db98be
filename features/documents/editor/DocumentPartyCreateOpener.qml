import QtQuick
import Orvantis.Documents

// What the editor's page creates to open the party creation modal: a supplier for a purchase, a
// customer otherwise. The created party is added to the page's controller and selected; the opener
// goes away once the modal has closed.
Item {
    id: opener

    property Item page: null
    readonly property alias launcher: launcher

    function open() {
        if (page && page.controller)
            launcher.start(page.controller.isPurchase);
        if (!launcher.open)
            opener.destroy();
    }

    DocumentPartyCreateLauncher {
        id: launcher
        form: opener.page ? opener.page.controller : null
        onOpenChanged: if (!open) opener.destroy()
    }
}
