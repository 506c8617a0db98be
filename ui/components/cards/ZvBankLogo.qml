import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui

// The frosted logo tile in a bank card's corner: the bank's logo painted white (vector or raster,
// by the address' extension) or, without a loadable http(s) address, the fallback icon.
Item {
    id: root

    property string logoUrl
    property var fallbackIcon: ZvIcons.solid(0xf19c)
    property real size: 34

    readonly property url address: ZvRemoteImages.source(logoUrl)
    readonly property bool hasAddress: address.toString().length > 0
    readonly property bool vector: hasAddress && ZvRemoteImages.isVector(address)
    readonly property bool showsFallback: !hasAddress || (!vector && logo.status === Image.Error)

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "bankLogoTile"
        anchors.fill: parent
        radius: 10
        color: "#29FFFFFF"
        border.width: 1
        border.color: "#4DFFFFFF"
    }
    ZvIcon {
        objectName: "bankLogoFallback"
        anchors.centerIn: parent
        visible: root.showsFallback
        icon: root.fallbackIcon
        size: 16
        color: "white"
    }
    Image {
        id: logo
        objectName: "bankLogoImage"
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: false
        source: root.address
        sourceSize: Qt.size(40, 40)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    ColorOverlay {
        objectName: "bankLogoTint"
        anchors.fill: logo
        visible: root.hasAddress && logo.status === Image.Ready
        source: logo
        color: "white"
    }
}
