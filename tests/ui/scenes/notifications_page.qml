import QtQuick
import Orvantis.Ui
import Orvantis.Notifications

// The notifications page against the stand-in (the demo user's notifications).
Rectangle {
    implicitHeight: 1400
    color: ZvTheme.pageBg

    NotificationsPage {
        anchors.fill: parent
    }
}
