import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its "signature" section against the stand-in.
Rectangle {
    implicitHeight: 1400
    color: ZvTheme.pageBg

    ShopSettingsPage {
        anchors.fill: parent
        section: "signature"
    }
}
