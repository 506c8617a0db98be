import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The quick justification menu of a bank line against the stand-in (shoot with --signed-in), opened on a button.
Rectangle {
    id: scene
    property bool opened: false
    implicitHeight: 900
    color: ZvTheme.pageBg

    BankQuickJustify { id: quick; context: AppServices.pageContext }
    ZvButton { id: anchorButton; x: 24; y: 24; label: "Justifier" }
    ZvOverlayHost { anchors.fill: parent }
    // The demo user's pending terms are set aside; only the menu opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!scene.opened) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            scene.opened = true;
            quick.open(anchorButton, 120, false, "Frais bancaires", "Frais de tenue de compte", 1);
        }
    }
}
