import QtQuick
import Orvantis.Ui

// One soft coloured glow of the signed-out background: a size × size circle, the colour at the
// centre fading to transparent at the edge. It takes no input.
ZvRadialGlow {
    property real size: 400

    width: size
    height: size
    enabled: false
}
