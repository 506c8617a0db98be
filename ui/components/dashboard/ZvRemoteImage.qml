import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui

// A picture from a stored path or an address: an SVG (tinted with the colour when given; an
// empty box while it loads) or a bitmap (untinted), size × size with the fit. No address, or a
// picture that fails to load, shows the fallback instead. An address that already failed on this
// page is not fetched again (ZvRemoteImages keeps the failures of the page shown).
Item {
    id: root

    property var path: null
    property real size: 28
    property Component fallback: null
    property int fit: Image.PreserveAspectFit
    property color color

    readonly property var address: ZvMedia.resolveOrNull(path)
    readonly property int kind: ZvDashboardLists.remoteImageKind(address)
    readonly property bool knownFailed: kind !== ZvRemoteImageKind.Fallback && ZvRemoteImages.hasFailed(address)
    readonly property bool showsFallback: kind === ZvRemoteImageKind.Fallback || knownFailed || image.status === Image.Error
    // The software renderer draws no effects: there the SVG keeps its own colours.
    readonly property bool tinted: kind === ZvRemoteImageKind.Svg && color.valid && GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: size
    implicitHeight: size

    Image {
        id: image
        objectName: "remoteImage"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        visible: !root.showsFallback && !root.tinted
        source: root.kind === ZvRemoteImageKind.Fallback || root.knownFailed ? "" : root.address
        sourceSize: root.kind === ZvRemoteImageKind.Svg ? Qt.size(root.size * 2, root.size * 2) : undefined
        fillMode: root.fit
        asynchronous: true
        smooth: true
        mipmap: true
        onStatusChanged: {
            if (status === Image.Error)
                ZvRemoteImages.markFailed(source);
        }
    }

    ColorOverlay {
        objectName: "remoteImageTint"
        anchors.fill: image
        visible: root.tinted && image.status === Image.Ready
        source: image
        color: root.color.valid ? root.color : "transparent"
    }

    Loader {
        objectName: "remoteImageFallback"
        anchors.centerIn: parent
        active: root.showsFallback && root.fallback !== null
        sourceComponent: root.fallback
    }
}
