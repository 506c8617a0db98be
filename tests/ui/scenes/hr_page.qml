import QtQuick
import Orvantis.Ui
import Orvantis.Hr

// The HR page against the stand-in (the everyday shop's employees); with --fault /api/mobile/hr=403 and the like,
// its access states.
Rectangle {
    implicitHeight: width < 768 ? 1300 : 900
    color: ZvTheme.pageBg

    HrPage {
        anchors.fill: parent
    }
}
