import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The splash page at a window's size (render it after its 1600 ms entry run: --wait 1800).
Rectangle {
    id: root
    implicitHeight: width < 768 ? 844 : (width < 1024 ? 1100 : 800)
    color: ZvTheme.pageBg

    AuthSplashScreen {
        anchors.fill: parent
    }
}
