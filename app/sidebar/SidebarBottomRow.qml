import QtQuick
import Orvantis.Ui
import Orvantis.App

// The row shared by the shop and user blocks: a 36 × 36 leading element sliding to the centre,
// two lines of text and a trailing icon, both fading as the sidebar collapses.
Item {
    id: root
    property real progress: 0
    property Component leading
    property Component texts
    property var trailingIcon
    property color trailingColor: ZvTheme.textMuted
    property real trailingSize: 14

    implicitHeight: 36

    Loader {
        width: 36
        height: 36
        x: (root.width - 36) / 2 * root.progress
        sourceComponent: root.leading
    }
    SidebarFadingText {
        x: 46
        width: Math.max(0, root.width - 66)
        height: 36
        progress: root.progress
        Loader {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.texts
        }
    }
    SidebarFadingText {
        x: root.width - 20
        width: 20
        height: 36
        progress: root.progress
        ZvIcon {
            anchors.centerIn: parent
            icon: root.trailingIcon
            size: root.trailingSize
            color: root.trailingColor
        }
    }
}
