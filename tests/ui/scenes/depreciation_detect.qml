import QtQuick
import Orvantis.Ui
import Orvantis.Depreciations

// The depreciation detection on a card against the stand-in (the everyday shop's eight suggestions, a plot of land
// among them).
Rectangle {
    implicitHeight: 1400
    color: ZvTheme.pageBg

    Rectangle {
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 672)
        height: childrenRect.height
        radius: 16
        color: ZvTheme.surface
        clip: true
        DepreciationDetect {
            width: parent.width
        }
    }
}
