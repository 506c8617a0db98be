import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its "social" section against the stand-in (the signed-in user's first shop).
Rectangle {
    implicitHeight: 1400
    color: ZvTheme.pageBg

    ShopSettingsPage {
        anchors.fill: parent
        section: "social"
    }
}
