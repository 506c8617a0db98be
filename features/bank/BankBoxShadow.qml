import QtQuick
import Orvantis.Ui

// The two soft shadows of the bank pages' boxes (statistics tiles, account cards), laid under the box it fills.
Item {
    id: root

    property real radius: 12

    objectName: "bankBoxShadow"
    z: -1

    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        radius: root.radius
        color: "#0A0F172A"
        offsetY: 1
        blur: 3
    }
    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        radius: root.radius
        color: "#060F172A"
        offsetY: 4
        blur: 12
    }
}
