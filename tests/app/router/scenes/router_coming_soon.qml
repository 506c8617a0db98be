import QtQuick
import Orvantis.Ui
import Orvantis.App

// The coming-soon page of a path the client does not serve, and its loading state.
Rectangle {
    implicitHeight: 640
    color: ZvTheme.pageBg

    ComingSoonPage {
        width: parent.width
        height: 360
        title: "Contrats"
        path: "/contracts"
        webAddress: "http://127.0.0.1:8765/contracts"
    }

    ComingSoonPage {
        y: 360
        width: parent.width
        height: 280
        title: "Contrats"
        path: "/contracts"
        loaded: false
    }
}
