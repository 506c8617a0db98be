import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its "legal" section against the stand-in (the first shop has written terms).
Rectangle {
    implicitHeight: 1400
    color: ZvTheme.pageBg

    ShopSettingsPage {
        anchors.fill: parent
        section: "legal"
    }
}
