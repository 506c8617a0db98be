import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// The fixed charge detection on a card against the stand-in (the everyday shop's nine suggestions).
Rectangle {
    implicitHeight: 1500
    color: ZvTheme.pageBg

    Rectangle {
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 512)
        height: childrenRect.height + 48
        radius: 16
        color: ZvTheme.surface
        FixedChargeDetect {
            x: 24; y: 24
            width: parent.width - 48
        }
    }
}
