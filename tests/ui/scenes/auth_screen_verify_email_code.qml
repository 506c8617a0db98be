import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The account activation screen once a code was sent by SMS (the stand-in answers), at a window's size.
Rectangle {
    id: root
    implicitHeight: width < 768 ? 844 : (width < 1024 ? 1100 : 800)
    color: ZvTheme.pageBg

    AuthVerifyEmailScreen {
        id: screen
        anchors.fill: parent
        Component.onCompleted: {
            screen.state.phone = "0475 12 34 56";
            screen.state.sendSms();
        }
    }
}
