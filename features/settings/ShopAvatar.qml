import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop's picture at the top of the navigation card, 56 square: its icon or logo covering the
// square, or its initial in white on the gradient of its two brand colours.
Rectangle {
    id: root

    property ShopSettingsPageState pageState
    readonly property string source: pageState ? pageState.avatarSource : ""

    objectName: "shopAvatar"
    width: 56
    height: 56
    radius: 16
    clip: true
    color: "transparent"
    // Without a picture: the shop's colours from the top left to the bottom right corner.
    ZvGradientBox {
        objectName: "shopAvatarFill"
        anchors.fill: parent
        radius: parent.radius
        gradient: ZvGradients.linear([root.pageState ? root.pageState.avatarPrimary : "#FF6366F1", root.pageState ? root.pageState.avatarSecondary : "#FF8B5CF6"],
                                     [], Qt.point(-1, -1), Qt.point(1, 1))
        borderWidth: root.source.length > 0 ? 0 : 2
        borderColor: "#FFFFFFFF"
    }

    ZvLabel {
        objectName: "shopAvatarInitial"
        visible: root.source.length === 0
        anchors.centerIn: parent
        text: root.pageState ? root.pageState.avatarInitial : "?"
        textFormat: Text.PlainText
        textStyle: ZvText.xl("#FFFFFFFF", 700)
    }
    Rectangle {
        visible: root.source.length > 0
        anchors.fill: parent
        color: ZvTheme.surfaceAlt
        Image {
            id: picture
            anchors.centerIn: parent
            width: 56 * 1.12
            height: 56 * 1.12
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(64, 64)
            asynchronous: true
            source: root.source.length > 0 ? ZvMedia.resolve(root.source) : ""
        }
        ZvIcon {
            visible: picture.status === Image.Error
            anchors.centerIn: parent
            icon: ZvIcons.solid(0xF54E)
            size: 20
            color: ZvTheme.textMuted
        }
    }
}
