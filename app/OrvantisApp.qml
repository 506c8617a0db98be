import QtQuick
import Orvantis.Ui
import Orvantis.App

// Root of the application's interface: the routed page, the guided tours' layer above it, and the
// kit's toasts, dialogs, sheets and popovers above everything.
Rectangle {
    id: root

    color: ZvTheme.pageBg

    // Re-translates the whole live interface when the language changes.
    ZvI18nScope {}

    // Keeps the window's hover delivery from holding on to the handlers of every frame it has drawn, and its
    // animation clock from going on once no animation runs.
    ZvFrameUpkeep {}

    Behavior on color {
        enabled: !ZvTheme.switching
        ColorAnimation {
            duration: 200
        }
    }

    AppRouterView {
        id: routerView

        anchors.fill: parent
    }

    // The guided tours' layer, loaded by its URL when the first tour starts and kept afterwards:
    // a window that runs no tour never builds it.
    Loader {
        id: tourLayer

        property bool started: false

        objectName: "tourLayerLoader"
        anchors.fill: parent
        z: 900
        active: started || (AppServices.demo !== null && AppServices.demo.running)
        source: active ? Qt.resolvedUrl("DemoOverlay.qml") : ""
        onLoaded: started = true
    }

    // While the sign-in screen waits for the user, draws once, out of sight, the looks the shell and the dashboard
    // will draw, so that a renderer compiling its shaders at the first draw (a software OpenGL) has done so before
    // the sign-in; not with the software renderer, which has no shaders. Begins 900 ms after the sign-in screen is
    // shown, past its own first frames, and stops when the route leaves it.
    Loader {
        id: primer

        property bool started: false
        property bool finished: false
        readonly property bool signInShown: AppRouter.path === "/login"

        objectName: "lookPrimerLoader"
        x: -width - 1000
        width: 1000
        height: 600
        enabled: false
        asynchronous: true
        active: started && !finished && signInShown
        source: active ? Qt.resolvedUrl("ShellLookPrimer.qml") : ""

        Timer {
            running: !primer.started && primer.signInShown && primer.GraphicsInfo.api !== GraphicsInfo.Software
            interval: 900
            onTriggered: primer.started = true
        }
        Connections {
            target: primer.item
            function onDoneChanged() {
                primer.finished = true;
            }
        }
    }

    ZvOverlayHost {
        anchors.fill: parent
        z: 1000
        blurSource: routerView
    }
}
