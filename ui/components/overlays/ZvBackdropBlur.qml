import QtQuick
import Qt5Compat.GraphicalEffects

// A blur of sourceItem (its part under this item) filling this item, for the backdrops behind a veil or a modal.
// The source is drawn and blurred at 1/downscale of this item's size, then the result is drawn scaled up with
// smoothing: a quarter of the pixels at the default 2, which a small-radius blur under a veil cannot tell apart
// from a full-size one, and which keeps frames coming on a renderer without a GPU. deviation is in this item's
// pixels.
Item {
    id: backdrop

    property Item sourceItem: null
    property real deviation: 3
    property int downscale: 2
    property bool live: true

    Item {
        id: small
        width: Math.max(1, Math.ceil(backdrop.width / backdrop.downscale))
        height: Math.max(1, Math.ceil(backdrop.height / backdrop.downscale))
        transformOrigin: Item.TopLeft
        scale: backdrop.downscale
        layer.enabled: true
        layer.smooth: true

        ShaderEffectSource {
            id: captured
            anchors.fill: parent
            visible: false
            sourceItem: backdrop.sourceItem
            sourceRect: backdrop.sourceItem ? backdrop.mapToItem(backdrop.sourceItem, 0, 0, backdrop.width, backdrop.height) : Qt.rect(0, 0, 0, 0)
            textureSize: Qt.size(small.width, small.height)
            live: backdrop.live
            smooth: true
        }
        GaussianBlur {
            readonly property real scaled: Math.max(0.5, backdrop.deviation / backdrop.downscale)

            anchors.fill: parent
            source: captured
            deviation: scaled
            radius: Math.ceil(scaled * 2)
            samples: radius * 2 + 1
        }
    }
}
