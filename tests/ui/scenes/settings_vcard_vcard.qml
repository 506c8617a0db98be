import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its "vcard" section against the stand-in (the signed-in user's first shop).
Rectangle {
    implicitHeight: 2000
    color: ZvTheme.pageBg

    ShopSettingsPage {
        anchors.fill: parent
        section: "vcard"
    }
}
