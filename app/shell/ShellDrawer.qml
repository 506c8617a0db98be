import QtQuick
import Orvantis.Ui
import Orvantis.App

// The mobile drawer: the sidebar sliding in from the left, min(window × 0.86, 310) + 24 wide with
// an inset of 12, over the window dimmed with black at 40 %. A tap on the dimmed area, or an
// in-app navigation from the sidebar, closes it.
Item {
    id: drawer

    property string location
    property bool open: false
    readonly property real drawerWidth: ShellUi.drawerWidth(width)
    property real position: open ? 1 : 0
    // Shown while open and for the whole slide-out: closing leaves the position at 1 until the
    // animation's first step, and the drawer must not vanish for that frame.
    readonly property bool shown: open || position > 0

    signal shopMenuRequested(Item anchor, bool collapsed, real menuWidth)
    signal userMenuRequested(Item anchor, bool collapsed, real menuWidth)

    Behavior on position {
        NumberAnimation {
            duration: 240
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        objectName: "shellDrawerScrim"
        anchors.fill: parent
        color: "black"
        opacity: 0.4 * drawer.position
        MouseArea {
            anchors.fill: parent
            enabled: drawer.open
            onClicked: drawer.open = false
        }
    }

    Item {
        id: panel
        objectName: "shellDrawerPanel"
        width: drawer.drawerWidth
        height: drawer.height
        x: -width * (1 - drawer.position)

        // Keeps taps on the panel's inset from reaching the scrim.
        MouseArea {
            anchors.fill: parent
        }

        // The sidebar's colour is see-through (on the desktop it lies on the page background); over a page it
        // lies on this opaque backing, so that no page text shows through the menu.
        Rectangle {
            objectName: "shellDrawerBacking"
            anchors.fill: parent
            anchors.margins: 12
            radius: 24
            color: ZvTheme.pageBg
        }

        // Built only where the drawer serves (a phone-wide window): the desktop shows its own sidebar.
        Loader {
            anchors.fill: parent
            anchors.margins: 12
            active: drawer.enabled
            sourceComponent: AppSidebar {
                objectName: "shellDrawerSidebar"
                inDrawer: true
                location: drawer.location
                onNavigated: drawer.open = false
                onShopMenuRequested: (anchor, collapsed, menuWidth) => drawer.shopMenuRequested(anchor, collapsed, menuWidth)
                onUserMenuRequested: (anchor, collapsed, menuWidth) => drawer.userMenuRequested(anchor, collapsed, menuWidth)
            }
        }
    }
}
