import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A brand's logo on a white rounded tile; without a logo, or when it fails to load, a car on the
// indigo-to-blue gradient.
Rectangle {
    id: root

    property string logoUrl
    property real size: 56

    objectName: "settingsVehicleBrandLogo"
    width: size
    height: size
    radius: 12
    color: "#FFFFFFFF"
    border.width: 1
    border.color: ZvTheme.border
    clip: true

    readonly property bool showsImage: logoUrl.length > 0 && image.status !== Image.Error

    Image {
        id: image
        anchors.fill: parent
        anchors.margins: root.size * 0.14
        visible: root.showsImage
        source: root.logoUrl.length > 0 ? ZvMedia.resolve(root.logoUrl) : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        sourceSize.width: root.size * 2
        sourceSize.height: root.size * 2
    }
    Rectangle {
        objectName: "brandLogoPlaceholder"
        anchors.fill: parent
        visible: !root.showsImage
        radius: root.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#FF6366F1" }
            GradientStop { position: 1; color: "#FF3B82F6" }
        }
        ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF1B9); size: root.size * 0.4; color: "#FFFFFFFF" }
    }
}
