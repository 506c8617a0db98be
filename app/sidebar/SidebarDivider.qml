import QtQuick
import Orvantis.Ui
import Orvantis.App

// The line between the top-level rows and the sections.
SidebarCollapsible {
    id: root
    Item {
        width: root.width
        height: 17
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            width: parent.width - 28
            height: 1
            color: ZvTheme.sidebarDivider
        }
    }
}
