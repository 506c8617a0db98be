import QtQuick
import Orvantis.Ui
import Orvantis.App

// The floating menu button of the mobile layout: a small card with a bars icon; a tap opens the drawer.
Rectangle {
    id: fab

    signal tapped

    width: 44
    height: 44
    radius: 14
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border

    ZvIcon {
        anchors.centerIn: parent
        icon: "fa-solid fa-bars"
        size: 18
        color: ZvTheme.accent
    }
    ZvHover {
        anchors.fill: parent
        onTapped: fab.tapped()
    }
}
