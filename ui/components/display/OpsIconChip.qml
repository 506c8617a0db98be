import QtQuick
import Orvantis.Ui

// A round chip holding an icon (28 × 28 in every use, the icon at 0.45 of the side) under a
// tooltip; the tooltip text is shown as it is given.
Item {
    id: root

    property var icon
    property color backgroundColor: ZvTheme.accentSoft
    property color iconColor: ZvTheme.accent
    property real size: 28
    property string tooltip

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "opsIconChipCircle"
        anchors.fill: parent
        radius: width / 2
        color: root.backgroundColor
    }
    ZvIcon {
        objectName: "opsIconChipIcon"
        anchors.centerIn: parent
        icon: root.icon
        size: root.size * 0.45
        color: root.iconColor
    }
    ZvTooltip {
        objectName: "opsIconChipTooltip"
        text: root.tooltip
    }
}
