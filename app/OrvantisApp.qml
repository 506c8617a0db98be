import QtQuick
import Orvantis.Ui

// Root of the application's interface: the page area on the theme's page background.
Rectangle {
    id: root

    color: ZvTheme.pageBg

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    // Toasts, dialogs, sheets and popovers above the pages.
    ZvOverlayHost {
        anchors.fill: parent
        z: 1000
    }
}
