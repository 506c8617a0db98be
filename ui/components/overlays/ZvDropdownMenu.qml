import QtQuick
import Orvantis.Ui

// A trigger that opens a menu of entries in a popover anchored on itself. The trigger is the
// menu's content and calls open(); a disabled menu does not open.
Item {
    id: menu

    default property alias trigger: holder.data
    property list<ZvMenuEntry> entries
    property real menuWidth: 220
    property int placement: ZvPopoverPlacement.Auto
    property bool alignRight: false
    // The menu belongs to the application rather than to the page shown: it stays when the page goes.
    property bool outlivesPage: false

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Opens the menu and returns its request (null while disabled).
    function open() {
        if (!enabled)
            return null;
        const list = [];
        for (let i = 0; i < entries.length; ++i)
            list.push(entries[i]);
        return ZvOverlays.menu(menu, list, {
            "width": menuWidth,
            "placement": placement,
            "alignRight": alignRight,
            "outlivesPage": outlivesPage
        });
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
