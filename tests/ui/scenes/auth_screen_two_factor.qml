import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The two-factor challenge at a window's size: phone 390 × 844, tablet 800 × 1100, desktop 1280 × 800.
Rectangle {
    id: root
    implicitHeight: width < 768 ? 844 : (width < 1024 ? 1100 : 800)
    color: ZvTheme.pageBg

    AuthTwoFactorScreen {
        anchors.fill: parent
        email: "lucas.peeters@orvantis.test"
        password: "lucas-orvantis"
    }
}
