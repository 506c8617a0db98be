import QtQuick
import Orvantis.Ui

// The cover of the signed-out screens, cropped to fill a panel of panelWidth × panelHeight and decoded at that size
// (ZvAuthKit.coverDecodeSize), not the file's. The sign-in panel shows it; the splash preloads it with the same panel
// size, so that the panel finds it in the image cache (the cache keys an image by its decode size and its fill). It
// is decoded only once the panel has a size: a panel not laid out yet has a side of 0, and the cover decoded then
// would be thrown away. The size is given before the source, so that the source never loads at the size before. A
// bundled cover is read through ZvAuthKit.pictureUrl, which loads no image plug-in but the one of its format.
Image {
    id: cover

    property url image: ZvAuthKit.coverUrl
    property real panelWidth: width
    property real panelHeight: height

    readonly property size decodeSize: ZvAuthKit.coverDecodeSize(panelWidth, panelHeight)

    fillMode: Image.PreserveAspectCrop

    onDecodeSizeChanged: load()
    onImageChanged: load()
    Component.onCompleted: load()
    function load() {
        if (cover.decodeSize.width > 0) {
            cover.sourceSize = cover.decodeSize;
            cover.source = ZvAuthKit.pictureUrl(cover.image);
        }
    }
}
