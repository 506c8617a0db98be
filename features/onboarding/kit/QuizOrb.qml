import QtQuick
import Orvantis.Ui

// A soft glow of the questionnaire's backdrop: the colour at 22 % in the centre, fading to clear at
// the rim. It ignores the pointer.
ZvRadialGlow {
    property real size: 400
    property color tint: "#7C3AED"

    width: size
    height: size
    enabled: false
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.22)
}
