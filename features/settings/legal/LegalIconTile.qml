import QtQuick
import Orvantis.Ui

// The 48 px tile of a zone header or of the listings card: indigo when active, grey otherwise.
Rectangle {
    id: root

    property var icon
    property bool active: false

    implicitWidth: 48
    implicitHeight: 48
    radius: 12
    color: active ? (ZvTheme.isDark ? Qt.rgba(0x63 / 255, 0x66 / 255, 0xF1 / 255, 0.18) : "#FFE0E7FF") : (ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF3F4F6")

    ZvIcon {
        anchors.centerIn: parent
        icon: root.icon
        size: 19
        color: root.active ? "#FF4F46E5" : "#FF9CA3AF"
    }
}
