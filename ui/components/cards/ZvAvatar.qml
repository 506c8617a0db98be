import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui

// The identity mark of a person, company or conversation: a circle (or a square with corners)
// showing the picture when there is one and the initials on a gradient or plain colour
// otherwise; an optional ring outside and a status dot over the bottom-right corner. Pictures by
// address go through the media resolver and only http(s) addresses are loaded.
// ZvAvatar.colorFor(name) and ZvAvatar.initialsOf(name) give a name's colour and initials.
ZvAvatarBase {
    id: root

    property string name
    property string initials
    property string imageUrl
    // A picture of the application's assets, used instead of the image address.
    property url image
    property real size: 40
    property bool ring: false
    property color ringColor: "#FFC7D2FE"
    // A colour draws the status dot; undefined draws none.
    property var statusColor
    property bool muted: false
    // A colour fills the avatar plainly instead of the gradient.
    property var background
    property bool square: false
    property var gradient: ZvGradients.linear(["#FF6366F1", "#FF4338CA"], [], Qt.point(-1, -1), Qt.point(1, 1))

    readonly property string shownText: initials.length > 0 ? initials : ZvAvatarBase.initialsOf(name)
    readonly property zvAvatarLook look: ZvAvatarStyle.look(muted, background, ZvTheme.isDark)
    readonly property real cornerRadius: square ? 0.28 * size : size / 2
    readonly property url pictureSource: image.toString().length > 0 ? image : ZvRemoteImages.source(imageUrl)
    readonly property bool showsPicture: picture.status === Image.Ready || (picture.status === Image.Loading && picture.shown)
    readonly property bool hasStatus: statusColor !== undefined && statusColor !== null
    readonly property real statusSize: ZvAvatarStyle.statusDotSize(size)

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    Rectangle {
        objectName: "avatarRing"
        visible: root.ring
        anchors.fill: parent
        anchors.margins: -2
        radius: root.cornerRadius + 2
        color: "transparent"
        border.width: 2
        border.color: root.ringColor
    }

    Item {
        id: shape
        objectName: "avatarShape"
        anchors.fill: parent
        layer.enabled: root.showsPicture && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: shape.width
                height: shape.height
                radius: root.cornerRadius
            }
        }

        ZvGradientBox {
            objectName: "avatarGradient"
            visible: root.look.gradient
            anchors.fill: parent
            radius: root.cornerRadius
            gradient: root.gradient ? root.gradient : ZvGradients.linear(["#FF6366F1", "#FF4338CA"], [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        Rectangle {
            objectName: "avatarFill"
            visible: !root.look.gradient
            anchors.fill: parent
            radius: root.cornerRadius
            color: root.look.fill
        }
        ZvLabel {
            objectName: "avatarInitials"
            anchors.centerIn: parent
            text: root.shownText
            textStyle: ZvText.sans(root.look.text, 0.34 * root.size, 600, 1.0)
            horizontalAlignment: Text.AlignHCenter
        }
        Image {
            id: picture
            objectName: "avatarPicture"
            // Whether a picture has been shown: while the next one loads the previous stays.
            property bool shown: false
            anchors.fill: parent
            source: root.pictureSource
            // Decoded at twice the avatar's size (enough for a 2x screen), not at the picture's own size.
            sourceSize: Qt.size(2 * root.size, 2 * root.size)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
            smooth: true
            visible: root.showsPicture
            onStatusChanged: {
                if (status === Image.Ready)
                    shown = true
                else if (status === Image.Error || status === Image.Null)
                    shown = false
            }
        }
    }

    Rectangle {
        objectName: "avatarStatus"
        visible: root.hasStatus
        width: root.statusSize
        height: root.statusSize
        radius: width / 2
        x: root.width + (root.ring ? 2 : 0) + 1 - width
        y: root.height + (root.ring ? 2 : 0) + 1 - height
        color: root.hasStatus ? root.statusColor : "transparent"
        border.width: 2
        border.color: ZvTheme.surface
    }
}
