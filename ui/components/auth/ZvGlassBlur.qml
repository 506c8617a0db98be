import QtQuick
import Qt5Compat.GraphicalEffects

// The glass card's frosted backdrop: the part of blurSource behind card, blurred by blur (as
// sigma) and clipped to the card's rounded corners. Its own file, loaded by the card only where the
// renderer can blur, so the blur effects are not compiled until a card is shown.
Item {
    id: frost

    property Item card: null
    property Item blurSource: null
    property real blur: 20
    property real radius: 24

    ShaderEffectSource {
        id: behind
        anchors.fill: parent
        visible: false
        sourceItem: frost.blurSource
        sourceRect: frost.blurSource && frost.card ? frost.card.mapToItem(frost.blurSource, 0, 0, frost.card.width, frost.card.height) : Qt.rect(0, 0, 0, 0)
        live: true
    }
    GaussianBlur {
        id: blurred
        anchors.fill: parent
        visible: false
        source: behind
        radius: frost.blur * 2
        samples: 41
        deviation: frost.blur
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: frost.radius
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: blurred
        maskSource: mask
    }
}
