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

    // Keeps the window's hover delivery from holding on to the handlers of every frame it has drawn.
    ZvHoverDeliveryTrim {}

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

    ZvOverlayHost {
        anchors.fill: parent
        z: 1000
        blurSource: routerView
    }
}
