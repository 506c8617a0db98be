import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its Peppol section against the stand-in (the first shop has a Peppol identity; the
// French shop's user, signed in with --set, has none).
Rectangle {
    implicitHeight: 2400
    color: ZvTheme.pageBg

    ShopSettingsPage {
        anchors.fill: parent
        section: "peppol"
    }
}
