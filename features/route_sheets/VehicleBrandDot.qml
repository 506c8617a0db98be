import QtQuick
import Orvantis.Ui

// The brand select's small badge: a 22 px square with the brand's logo scaled to fit, or, without a logo or when it
// fails, the name's first letter in bold indigo on a pale indigo square ("?" for no name).
Item {
    id: root

    property string logoUrl
    property string name
    readonly property string address: Ops.absUrl(logoUrl) || ""

    implicitWidth: 22
    implicitHeight: 22
    width: 22
    height: 22

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "#FFE0E7FF"
        visible: logo.status !== Image.Ready
        Text {
            anchors.centerIn: parent
            text: root.name.trim().length > 0 ? root.name.trim().charAt(0).toUpperCase() : "?"
            textFormat: Text.PlainText
            color: "#FF4338CA"
            font.pixelSize: 11
            font.weight: Font.Bold
        }
    }
    Image {
        id: logo
        anchors.fill: parent
        visible: status === Image.Ready
        source: root.address.length > 0 ? ZvMedia.resolve(root.address) : ""
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 44
        sourceSize.height: 44
        asynchronous: true
    }
}
