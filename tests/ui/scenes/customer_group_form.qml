import QtQuick
import Orvantis.Ui
import Orvantis.CustomerGroups

// The customer group form against the stand-in: a new group, or with `token` set the group to edit
// ("5c0e8b1f9a7d4c23": "Clients réguliers" and its members).
Rectangle {
    property string token
    implicitHeight: width < 768 ? 1500 : 1000
    color: ZvTheme.pageBg

    CustomerGroupFormPage {
        anchors.fill: parent
        token: parent.token
    }
}
