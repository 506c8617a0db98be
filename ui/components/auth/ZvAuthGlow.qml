import QtQuick
import Orvantis.Ui

// One soft coloured glow of the signed-out background: a size × size circle, the colour at the
// centre fading to transparent at the edge. It takes no input. Soft throughout, it is drawn at a
// quarter of its pixels and stretched.
ZvRadialGlow {
    property real size: 400

    resolution: 0.25
    width: size
    height: size
    enabled: false
}
