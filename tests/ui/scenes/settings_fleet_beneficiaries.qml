import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop settings page on its "beneficiaries" section against the stand-in (the signed-in user's first shop).
Rectangle {
    implicitHeight: 1300
    color: ZvTheme.pageBg

    ShopSettingsPage {
        anchors.fill: parent
        section: "beneficiaries"
    }
}
