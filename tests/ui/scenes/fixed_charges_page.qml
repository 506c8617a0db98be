import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// The fixed charges page against the stand-in (the everyday shop's forty charges); with
// "--fault /api/mobile/fixed-charges=404" it shows its web-only mode.
Rectangle {
    implicitHeight: width < 768 ? 4200 : 2100
    color: ZvTheme.pageBg

    FixedChargesPage {
        anchors.fill: parent
    }
}
