import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// The customers list with its filter dialog open on the "Pays" section, once the rows are in:
// shoot with --signed-in. The dialog opens after the first load; signed out, the load never
// completes (the backend answers 401), so the dialog then opens after 2 s over the loading list.
Rectangle {
    id: scene
    implicitHeight: 900
    color: ZvTheme.pageBg
    property bool opened: false

    function open() {
        if (scene.opened)
            return
        scene.opened = true
        page.pageState.openFilters()
        picker.start()
    }
    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = scene.find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    CustomersListPage {
        id: page
        anchors.fill: parent
        Connections {
            target: page.pageState
            function onLoaded() {
                if (scene.opened)
                    return
                page.pageState.applyFilters({ "sort": ["company_asc"], "country": ["22"], "created": ["min:2024-01-01"] });
                opener.start();
            }
        }
    }
    ZvOverlayHost { id: host; anchors.fill: parent }
    Timer { id: opener; interval: 300; onTriggered: scene.open() }
    Timer { interval: 2000; running: true; onTriggered: scene.open() }
    // The dialog's body is in the overlay host once the modal is up: its "Pays" section is chosen.
    Timer {
        id: picker
        interval: 100
        repeat: true
        onTriggered: {
            const body = scene.find(host, "filterDialogBody")
            if (!body)
                return
            stop()
            const sections = body.sections
            for (let i = 0; i < sections.length; ++i) {
                if (sections[i].key === "country")
                    body.dialogState.current = i
            }
        }
    }
}
