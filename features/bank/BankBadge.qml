import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// A bank's logo badge: the logo (an SVG drawn white on a dark colour) or the bank's initials ("BQ" without a name)
// on the bank's colour, with a border when the colour is light.
Item {
    id: root

    property var bgColor: null
    property var logo: null
    property string name
    property real size: 28

    readonly property var look: BankViews.badge(bgColor, logo, name, size)
    readonly property bool hasImage: look.url !== ""

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "bankBadgeFill"
        anchors.fill: parent
        radius: root.look.radius
        color: root.hasImage ? root.look.fill : root.look.initialsFill
        border.width: root.look.border ? 1 : 0
        border.color: "#FFE5E7EB"
        clip: true

        // An SVG on a dark colour is drawn white; a raster logo that fails leaves an empty square.
        ZvRemoteImage {
            id: logoImage
            objectName: "bankBadgeImage"
            anchors.centerIn: parent
            visible: root.hasImage
            size: root.look.imageSize
            path: root.hasImage ? root.look.url : null
        }
        Binding {
            target: logoImage
            property: "color"
            value: "white"
            when: root.look.svg && root.look.dark
        }
        ZvLabel {
            objectName: "bankBadgeInitials"
            anchors.centerIn: parent
            visible: !root.hasImage
            text: root.look.initials
            textStyle: ZvText.sans(root.look.initialsColor, root.size * 0.36, 700)
        }
    }
}
