import QtQuick
import Orvantis.App

// The application at "/demo": the entry gate, then the tour launcher once the demo account is in.
OrvantisApp {
    Timer {
        interval: 10
        running: true
        onTriggered: AppRouter.go("/demo")
    }
}
