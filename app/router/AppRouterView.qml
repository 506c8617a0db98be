import QtQuick
import Orvantis.Ui
import Orvantis.App

// Shows the page of the router's current route: the route's component with its initial
// properties, or the coming-soon page when the route's page is not built yet. A page's
// action(name, data) goes to the location its route gives for that name, carrying data as the
// next route's extra data. Every navigation builds the page afresh, but for a page that takes its new
// route itself (`takeRoute(properties)`) when the route stays on its component. Pages of the shell sit on the
// theme's page surface; the shell itself wraps them from outside, reading `router.shellRoute`.
// The overlays a page opens (its modals, sheets, popovers and confirmations) end with it: each page
// built here begins a page of ZvOverlays, and its going ends it. A page that goes leaves no buffers
// behind in the window's scene graph renderer (ZvRendererRenewal), and is deleted while the next page's
// first frame is drawn (PageRelease).
Item {
    id: view

    property var router: AppRouter

    // The page shown now.
    readonly property Item page: loader.item
    readonly property bool comingSoon: loader.comingSoon

    Rectangle {
        objectName: "routerPageSurface"
        anchors.fill: parent
        visible: view.router.shellRoute
        color: ZvTheme.pageBg
    }

    // Signed-in pages sit inside the application shell; one shell lives while the user moves
    // between them, and a new one starts after leaving the shell's routes. The shell is loaded by
    // its URL when a shell route is first shown, so the signed-out window never compiles it nor
    // the sidebar, tours, notifications and dialogs it brings.
    Loader {
        id: shellLoader
        objectName: "routerShellLoader"
        anchors.fill: parent

        readonly property url shellUrl: Qt.resolvedUrl("AppShell.qml")

        // Its QML is read and linked on the type loader's thread; the GUI thread only builds it.
        asynchronous: true

        function open() {
            if (item || status === Loader.Loading)
                return;
            setSource(shellUrl, {
                          "router": view.router,
                          "location": view.router.location
                      });
        }
        onLoaded: {
            item.router = Qt.binding(() => view.router);
            item.location = Qt.binding(() => view.router.location);
            // A shell that showed its parts before it was handed over builds the waiting page now.
            if (item.partsShown)
                view.buildPendingPage();
        }
        function close() {
            source = "";
        }
    }

    Loader {
        id: loader
        objectName: "routerPageLoader"
        parent: shellLoader.item ? shellLoader.item.pageSlot : view
        anchors.fill: parent

        property bool comingSoon: false
        onStatusChanged: if (status !== Loader.Loading) asynchronous = false
    }

    // A shop switch builds the current page afresh for the new shop.
    readonly property int shopEpoch: ShellController.shopEpoch
    onShopEpochChanged: {
        if (router.shellRoute)
            rebuild(true);
    }

    Connections {
        target: view.router
        function onLocationChanged() {
            view.rebuild()
        }
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onAction(name, data) {
            view.raise(name, data)
        }
    }

    Component.onCompleted: rebuild(true)
    Component.onDestruction: ZvOverlays.endPage()

    function rebuild(force) {
        const built = router.page
        const component = built.component ? built.component.toString() : ""
        // A page that takes a new route of its own itself (takeRoute(properties)) is kept; a shop switch rebuilds it all the same.
        if (force !== true && router.shellRoute && shellLoader.item && loader.item && !loader.comingSoon
                && typeof loader.item.takeRoute === "function" && loader.source.toString() === component) {
            loader.item.takeRoute(built.properties)
            return
        }
        if (router.shellRoute)
            shellLoader.open();
        else
            shellLoader.close();
        // The page leaves the window first: what the awaiters of its ending overlays do is no longer the user's way.
        // A frame drawn with a new renderer batches the whole window afresh and holds no buffers of the page that
        // went: the second frame swapped from here, so that the next page's first frame, which its building already
        // holds up, is not also the one that batches the whole window.
        // The page that went is deleted while that first frame is drawn, not before it (PageRelease).
        if (loader.item) {
            renewalFrames = 2
            PageRelease.holdDeletion(loader.item, loader)
        }
        loader.source = ""
        ZvOverlays.endPage()
        loader.comingSoon = component.length === 0
        const source = loader.comingSoon ? Qt.resolvedUrl("ComingSoonPage.qml") : component
        const properties = loader.comingSoon ? {
                                                   "title": view.comingSoonTitle(),
                                                   "path": router.path,
                                                   "webAddress": router.webAddress
                                               } : built.properties
        // A shell that has just been built is drawn first, under its veil, and the page is built once the shell has
        // shown its parts (partsShown): together they would hold up one long frame.
        if (router.shellRoute && (!shellLoader.item || !shellLoader.item.partsShown)) {
            pendingPage = { "source": source, "properties": properties }
            return
        }
        pendingPage = null
        ZvRemoteImages.forgetFailures()
        ZvOverlays.beginPage()
        loader.setSource(source, properties)
        keepPageType(source)
    }

    // The compiled type of every page shown, by its URL, held for the window's life: the type loader keeps a page's
    // type (and those it uses) only while something holds it. Without a holder, each time the loader's cache reached
    // twice what its last trim had left, it dropped every type without a live object, and the next visit to each of
    // those pages loaded and linked its QML again. Bounded by the application's own pages.
    readonly property var pageTypes: ({})

    function keepPageType(source) {
        const url = source.toString()
        if (pageTypes[url] === undefined)
            pageTypes[url] = Qt.createComponent(url, Component.Asynchronous)
    }

    // The page waiting until a new shell has shown its parts.
    property var pendingPage: null

    // A page went: the frames to be swapped before the renderer is renewed.
    property int renewalFrames: 0

    Connections {
        target: view.Window.window
        enabled: view.renewalFrames > 0
        function onFrameSwapped() {
            view.renewalFrames -= 1
            if (view.renewalFrames === 0)
                ZvRendererRenewal.renew(view.Window.window)
        }
    }

    function buildPendingPage() {
        const pending = pendingPage
        if (pending === null)
            return
        pendingPage = null
        // Read and linked off the GUI thread as well, as the shell was; later pages load at once.
        loader.asynchronous = true
        ZvRemoteImages.forgetFailures()
        ZvOverlays.beginPage()
        loader.setSource(pending.source, pending.properties)
        keepPageType(pending.source)
    }

    Connections {
        target: shellLoader.item
        enabled: view.pendingPage !== null
        function onPartsShownChanged() {
            if (shellLoader.item.partsShown)
                view.buildPendingPage()
        }
    }

    // A page of the table has its own title; a path it lacks that the sidebar leads to takes the
    // sidebar's name for it rather than the bare path.
    function comingSoonTitle() {
        if (router.title !== router.path || !ShellController.tree)
            return router.title
        const label = ShellController.tree.labelForPath(router.path)
        return label.length > 0 ? label : router.title
    }

    // The page is still running its signal handler: navigate once it has returned.
    function raise(name, data) {
        const target = router.page.actions[name]
        if (typeof target !== "string")
            return
        Qt.callLater(view.navigate, target, data)
    }

    function navigate(target, data) {
        router.go(target, data === undefined ? null : data)
    }
}
