import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// The justification modal of a bank line against the stand-in (shoot with --signed-in); `mode` chooses the tab
// ("motif", "declaration" or "solde").
Rectangle {
    id: scene
    property string mode: "motif"
    property real amount: 320
    property bool opened: false
    implicitHeight: 900
    color: ZvTheme.pageBg

    Component {
        id: body
        BankJustifyBody { lineId: 1; amount: scene.amount; incoming: false; justification: ""; mode: scene.mode }
    }
    ZvOverlayHost { anchors.fill: parent }
    // The demo user's pending terms are set aside; only the modal opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!scene.opened) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            scene.opened = true;
            ZvOverlays.modal(body, { title: "Justifier la ligne", subtitle: "Frais de tenue de compte · 320,00 €", icon: ZvIcons.regular(0xF02E), size: ZvModalSize.Md, padding: 0 });
        }
    }
}
