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

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    AppRouterView {
        id: routerView

        anchors.fill: parent
    }

    DemoOverlay {
        anchors.fill: parent
        z: 900
    }

    ZvOverlayHost {
        anchors.fill: parent
        z: 1000
        blurSource: routerView
    }
}
