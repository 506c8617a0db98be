import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.App

// The frame around every signed-in page. Desktop and tablet: the sidebar beside the page, the
// floating actions bar at the top edge and the floating bank notice. Mobile: the page alone with
// a floating menu button, the bottom navigation bar and the sidebar in a drawer. Above the page,
// the demo banner while demo mode is on and the bank banner while no bank account is linked. The
// page itself goes into pageSlot (the router view places its page there).
Rectangle {
    id: shell

    // The current location, query string included.
    property string location
    property var router: AppRouter
    property var controller: ShellController

    // Where the page is placed.
    readonly property alias pageSlot: transition.pageSlot
    readonly property bool mobile: ZvBreakpoint.of(width) === ZvBreakpoint.Mobile
    readonly property bool demoActive: ShellUi.demoMode
    readonly property bool bankMissing: controller.bank.bankMissing
    readonly property bool drawerOpen: drawer.open
    // The panes F6 steps through, in order: the page, the banners above it, the floating actions bar, the sidebar (on a
    // phone the menu button and the bottom bar).
    readonly property var panes: [transition, banners, floatingBar.item, sidebar.item, menuFab, bottomNav]
    // A blocking prompt comes first: the legal terms being checked or shown, the bank set-up prompt waiting its turn or
    // open. The bank-missing banner and then the floating notice wait for it, so that one thing asks at a time.
    readonly property bool promptPending: ShellPromptHold.held || bankPromptTimer.running || bankPrompt.request !== null
    readonly property bool bankBannerShown: bankMissing && !promptPending
    // On a phone the page starts below the floating menu button (12 + 44), which would otherwise cover its first row.
    readonly property real mobileTopInset: 56
    // Set once when the bank set-up prompt is scheduled; never cleared while this shell lives.
    property bool bankPromptScheduled: false

    // The frames drawn since the shell was built, counted up to 2: the sidebar is built after the first, its rows over
    // the next frames, so that its first drawing and the shell's come in frames of their own; the page (placed by the
    // router view) comes once two frames are drawn and the sidebar's rows are there, and stays. A window that draws
    // nothing (hidden, not yet exposed) counts on a timer instead.
    property int framesShown: 0
    property bool partsShown: false

    function checkPartsShown() {
        if (!partsShown && framesShown >= 2 && (!sidebar.item || sidebar.item.rowsShown))
            partsShown = true;
    }
    onFramesShownChanged: checkPartsShown()

    objectName: "appShell"
    color: ZvTheme.pageBg

    ZvFrameTicks {
        running: shell.framesShown < 2
        onTick: shell.framesShown += 1
    }

    function openDrawer() {
        ZvHover.releaseAll();
        drawer.open = true;
    }
    function closeDrawer() {
        drawer.open = false;
    }
    function showNotificationsPanel() {
        notificationsPanel.show(shell.mobile);
    }

    function maybePromptBankSetup() {
        if (bankPromptScheduled)
            return;
        if (!ShellUi.promptsBankSetup(location))
            return;
        if (!controller.bank.shouldPromptBankSetup())
            return;
        if (demoActive)
            return;
        // Another blocking prompt (the legal terms) is being checked or shown.
        if (ShellPromptHold.held)
            return;
        bankPromptScheduled = true;
        bankPromptTimer.start();
    }

    onLocationChanged: maybePromptBankSetup()
    Connections {
        target: shell.controller.bank
        function onStatusChanged() {
            shell.maybePromptBankSetup();
        }
        function onBankPromptedChanged() {
            shell.maybePromptBankSetup();
        }
    }
    Connections {
        target: shell.controller.shop
        function onProfileChanged() {
            shell.maybePromptBankSetup();
        }
    }
    Connections {
        target: ShellPromptHold
        function onHeldChanged() {
            shell.maybePromptBankSetup();
        }
    }
    Component.onCompleted: maybePromptBankSetup()

    Timer {
        id: bankPromptTimer
        interval: 700
        onTriggered: {
            // Held meanwhile: asked again once the hold ends.
            if (ShellPromptHold.held) {
                shell.bankPromptScheduled = false;
                return;
            }
            if (shell.visible && shell.Window.window)
                bankPrompt.showBankSetupModal();
        }
    }

    BankSetupModal {
        id: bankPrompt
        objectName: "shellBankSetup"
    }

    // The page column: banners, then the page through its transition.
    Item {
        id: column
        objectName: "shellPageColumn"
        x: shell.mobile ? 0 : sidebar.width
        width: shell.width - x
        height: shell.height - (shell.mobile ? bottomNav.height : 0)

        Column {
            id: banners
            width: parent.width
            // On a phone the first banner (with its own margin of 12) or else the page starts below the menu button.
            topPadding: shell.mobile ? (shell.demoActive || shell.bankBannerShown ? shell.mobileTopInset - 12 : shell.mobileTopInset) : 0

            Loader {
                objectName: "shellDemoBanner"
                width: parent.width
                active: shell.demoActive
                visible: active
                sourceComponent: Item {
                    implicitHeight: bannerTarget.height + (shell.mobile ? 12 : 16) * 2
                    // The guided tours' target "shell.demoBanner".
                    ZvDemoTarget {
                        id: bannerTarget
                        targetId: "shell.demoBanner"
                        x: shell.mobile ? 12 : 16
                        y: x
                        width: parent.width - 2 * x
                        height: demoBanner.implicitHeight
                        DemoBanner {
                            id: demoBanner
                            width: parent.width
                            compact: shell.mobile
                            onToursRequested: shell.router.go("/demo")
                            onExitConfirmed: AppServices.demo.exitDemo()
                        }
                    }
                }
            }
            Loader {
                objectName: "shellBankBanner"
                width: parent.width
                active: shell.bankBannerShown
                visible: active
                sourceComponent: BankMissingBanner {
                    padding: shell.mobile ? 12 : 16
                    onConnectRequested: bankPrompt.showBankSetupModal()
                }
            }
        }

        ShellPageTransition {
            id: transition
            objectName: "shellPageTransition"
            y: banners.height
            width: parent.width
            height: parent.height - banners.height
            transitionKey: ShellUi.transitionKey(shell.location, shell.controller.shopEpoch)
        }
    }

    // Built only on a tablet or desktop window: a phone has the drawer's sidebar instead.
    Loader {
        id: sidebar

        // Read by the sidebar through its holder: the sidebar's own "shell" is its controller.
        readonly property string location: shell.location

        active: !shell.mobile && shell.framesShown >= 1
        height: shell.height
        Connections {
            target: sidebar.item
            function onRowsShownChanged() {
                shell.checkPartsShown();
            }
        }
        width: item ? item.implicitWidth : 0
        sourceComponent: AppSidebar {
            objectName: "shellSidebar"
            staged: true
            height: sidebar.height
            location: sidebar.location
            onShopMenuRequested: (anchor, collapsed, menuWidth) => menus.showShopMenu(anchor, collapsed, menuWidth)
            onUserMenuRequested: (anchor, collapsed, menuWidth) => menus.showUserMenu(anchor, collapsed, menuWidth)
        }
    }

    Loader {
        id: floatingBar
        objectName: "shellFloatingBarHolder"
        active: !shell.mobile && !ShellUi.hidesFloatingBar(shell.location)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        z: 10
        sourceComponent: FloatingActionsBar {
            objectName: "floatingActionsBar"
            router: shell.router
            controller: shell.controller
            onNotificationsRequested: shell.showNotificationsPanel()
            onSearchRequested: ShellUi.runShellAction("globalSearch")
        }
    }

    Loader {
        objectName: "shellBankNoticeHolder"
        anchors.fill: parent
        z: 10
        // Last in that order: the notice says what the banner says and would cover the page, so it never shows beside
        // the banner or over a prompt.
        active: !shell.mobile && shell.bankMissing && !shell.bankBannerShown && !shell.promptPending && !shell.controller.preferences.noticeDismissed
            && !shell.demoActive
        sourceComponent: Item {
            ZvFloatingNotice {
                objectName: "shellBankNotice"
                positioned: true
                icon: "fa-solid fa-building-columns"
                kicker: qsTr("Compte bancaire")
                title: "Compte bancaire manquant"
                message: "Reliez votre banque pour synchroniser vos transactions et rapprocher vos factures automatiquement."
                primaryLabel: "Configurer"
                primaryIcon: "fa-solid fa-link"
                onPrimaryAction: bankPrompt.showBankSetupModal()
                secondaryLabel: "Plus tard"
                onSecondaryAction: shell.controller.preferences.dismissNotice()
                closable: true
                onCloseAction: shell.controller.preferences.dismissNotice()
            }
        }
    }

    // Mobile pieces: the menu button, the bottom bar and the drawer.
    ShellMenuFab {
        id: menuFab
        objectName: "shellMenuFab"
        visible: shell.mobile
        x: 12
        y: 12
        z: 10
        onTapped: shell.openDrawer()
    }

    ShellBottomNav {
        id: bottomNav
        objectName: "shellBottomNav"
        visible: shell.mobile
        width: shell.width
        anchors.bottom: parent.bottom
        z: 10
        location: shell.location
        router: shell.router
        onMenuRequested: shell.openDrawer()
        onScannerRequested: ShellUi.runShellAction("scanner")
    }

    // Escape closes the drawer when no overlay above it takes the key first; the focus goes back
    // to the menu button that opens it.
    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        enabled: drawer.open && ZvOverlays.openCount === 0
        onActivated: {
            shell.closeDrawer();
            menuFab.forceActiveFocus();
        }
    }

    // F6 steps the focus through the shell's panes, Shift+F6 back: from the sidebar the page's first control is one key
    // away. An overlay or the drawer holds the focus itself.
    Shortcut {
        sequence: "F6"
        context: Qt.WindowShortcut
        enabled: !drawer.open && ZvOverlays.openCount === 0
        onActivated: ShellUi.focusNextPane(shell.panes, false)
    }
    Shortcut {
        sequence: "Shift+F6"
        context: Qt.WindowShortcut
        enabled: !drawer.open && ZvOverlays.openCount === 0
        onActivated: ShellUi.focusNextPane(shell.panes, true)
    }

    ShellDrawer {
        id: drawer
        objectName: "shellDrawer"
        anchors.fill: parent
        z: 20
        enabled: shell.mobile
        visible: shell.mobile && shown
        location: shell.location
        onShopMenuRequested: (anchor, collapsed, menuWidth) => menus.showShopMenu(anchor, collapsed, menuWidth)
        onUserMenuRequested: (anchor, collapsed, menuWidth) => menus.showUserMenu(anchor, collapsed, menuWidth)
    }

    NotificationsPanel {
        id: notificationsPanel
        objectName: "notificationsPanel"
        anchors.fill: parent
        z: 30
        router: shell.router
        controller: shell.controller
    }

    ShellMenus {
        id: menus
        router: shell.router
        controller: shell.controller
    }
}
