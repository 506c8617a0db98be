import QtQuick
import Orvantis.Ui

// An event's cover: the picture over the whole box, or the emerald placeholder with the calendar when there is no
// address or the picture fails.
Item {
    id: root

    property string path
    property real iconSize: 28
    readonly property var address: ZvMedia.resolveOrNull(root.path)
    readonly property bool showsPlaceholder: !root.address || picture.status === Image.Error || picture.status === Image.Null

    objectName: "communityCover"
    clip: true

    Rectangle {
        objectName: "communityCoverPlaceholder"
        anchors.fill: parent
        visible: root.showsPlaceholder
        color: "transparent"
        // Drawn from the top left to the bottom right corner.
        ZvGradientBox {
            z: -1
            anchors.fill: parent
            radius: parent.radius
            gradient: ZvGradients.linear(["#FF34D399", "#FF14B8A6"], [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        ZvIcon { anchors.centerIn: parent; icon: ZvIcons.regular(0xF133); size: root.iconSize; color: Qt.rgba(1, 1, 1, 0.6) }
    }
    Image {
        id: picture
        anchors.fill: parent
        visible: !root.showsPlaceholder
        source: root.address ? root.address : ""
        sourceSize.width: root.width
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
}
