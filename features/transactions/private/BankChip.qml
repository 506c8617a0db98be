import QtQuick
import Orvantis.Ui

// A bank's logo chip: the logo (an SVG drawn white on a dark colour) in 0.62 of the side, or the building-columns
// icon (white on a dark colour, else grey; white too when a logo fails to load), on the bank's colour, as a circle or
// a square of radius 8. `look` is the row's txBankChip description.
Item {
    id: root

    property var look: ({})
    property real size: 16
    property bool circle: true

    readonly property string url: look.url || ""
    readonly property bool dark: look.dark === true

    objectName: "txBankChip"
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        id: fill
        anchors.fill: parent
        radius: root.circle ? width / 2 : 8
        color: root.look.fill || "#FFF3F4F6"
        clip: true

        ZvRemoteImage {
            id: logo
            objectName: "txBankChipImage"
            anchors.centerIn: parent
            visible: root.url !== ""
            size: root.size * 0.62
            path: root.url !== "" ? root.url : null
            fallback: Component {
                ZvIcon {
                    objectName: "txBankChipFailed"
                    icon: ZvIcons.solid(0xF19C)
                    size: root.size / 2
                    color: "white"
                }
            }
        }
        Binding {
            target: logo
            property: "color"
            value: "white"
            when: root.look.svg === true && root.dark
        }
        ZvIcon {
            objectName: "txBankChipIcon"
            anchors.centerIn: parent
            visible: root.url === ""
            icon: ZvIcons.solid(0xF19C)
            size: root.size / 2
            color: root.look.iconColor || "#FF4B5563"
        }
    }
}
