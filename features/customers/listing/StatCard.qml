import QtQuick
import Orvantis.Ui

// One figure of the client listing: a gradient card with a translucent icon box, the label in
// upper case and the value, animated and scaled down to fit the card's width.
ZvGradientCard {
    id: root

    property string label
    property string valueText
    property var icon: null
    property color fromColor: "#FF6366F1"
    property color toColor: "#FF4338CA"

    radius: 12
    padding: 16
    gradient: ZvGradients.linear([root.fromColor, root.toColor], [], Qt.point(-1, -1), Qt.point(1, 1))
    implicitHeight: 84

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 16
        spacing: 12

        Rectangle {
            width: 32
            height: 32
            radius: 8
            color: "#33FFFFFF"
            anchors.verticalCenter: parent.verticalCenter
            ZvIcon {
                anchors.centerIn: parent
                icon: root.icon
                size: 15
                color: "white"
            }
        }
        Column {
            width: parent.width - 44
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvLabel {
                width: parent.width
                text: root.label.toUpperCase()
                textStyle: ZvText.xxs(Qt.rgba(1, 1, 1, 0.8), 600)
                elide: Text.ElideRight
            }
            Item {
                width: parent.width
                height: value.height
                ZvStatValue {
                    id: value
                    objectName: "listingStatValue"
                    valueText: root.valueText
                    textStyle: ZvText.xl("white", 700)
                    transformOrigin: Item.Left
                    scale: implicitWidth > parent.width && implicitWidth > 0 ? parent.width / implicitWidth : 1
                }
            }
        }
    }
}
