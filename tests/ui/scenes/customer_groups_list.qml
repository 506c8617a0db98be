import QtQuick
import Orvantis.Ui
import Orvantis.CustomerGroups

// The customer groups list against the stand-in (the signed-in user's first shop).
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    CustomerGroupsPage {
        anchors.fill: parent
    }
}
