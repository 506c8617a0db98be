import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The sign-up page with its terms-of-sale dialog open, at a window's size.
Rectangle {
    id: root
    implicitHeight: width < 768 ? 844 : (width < 1024 ? 1100 : 800)
    color: ZvTheme.pageBg

    AuthRegisterScreen {
        id: screen
        anchors.fill: parent
    }
    // Opened once the scene stands in its window.
    Timer {
        interval: 50
        running: true
        onTriggered: screen.termsDialog.open()
    }
}
