import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui

// The small circular bank badge at the start of transaction rows: the bank's colour with its
// logo in the centre (painted white on dark colours, vector logos only) or the bank building icon.
Item {
    id: root

    property color color: "#FF4F46E5"
    property string logoPath
    property real diameter: 28
    property real logoSize: 16

    readonly property url address: ZvRemoteImages.source(logoPath)
    readonly property bool vector: address.toString().length > 0 && ZvRemoteImages.isVector(address)
    readonly property bool tinted: vector && ZvRemoteImages.luminance(color) < 0.7
    readonly property bool showsFallback: logo.status !== Image.Ready

    implicitWidth: diameter
    implicitHeight: diameter

    Rectangle {
        objectName: "bankCircleFill"
        anchors.fill: parent
        radius: width / 2
        color: root.color
    }
    ZvIcon {
        objectName: "bankCircleFallback"
        anchors.centerIn: parent
        visible: root.showsFallback
        icon: ZvIcons.solid(0xf19c)
        size: 12.8
        color: "white"
    }
    Image {
        id: logo
        objectName: "bankCircleLogo"
        anchors.centerIn: parent
        width: root.logoSize
        height: root.logoSize
        visible: logo.status === Image.Ready && !root.tinted
        source: root.address
        sourceSize: Qt.size(2 * root.logoSize, 2 * root.logoSize)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    ColorOverlay {
        objectName: "bankCircleTint"
        anchors.fill: logo
        visible: logo.status === Image.Ready && root.tinted
        source: logo
        color: "white"
    }
}
