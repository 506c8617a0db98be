import QtQuick
import Orvantis.Ui

// The Peppol mark of a party: the logo in a pale green pill, with the tooltip "Peppol".
Rectangle {
    id: root

    property real size: 10

    objectName: "peppolDot"
    implicitWidth: size + 12
    implicitHeight: size + 8
    radius: height / 2
    color: ZvTheme.isDark ? Qt.rgba(0x16 / 255, 0xA3 / 255, 0x4A / 255, 0.15) : "#F0FDF4"
    border.color: Qt.rgba(0xBB / 255, 0xF7 / 255, 0xD0 / 255, 0.6)

    ZvPeppolIcon { anchors.centerIn: parent; size: root.size; tint: ZvTheme.isDark ? "white" : "black" }
    ZvTooltip { text: qsTr("Peppol") }
}
