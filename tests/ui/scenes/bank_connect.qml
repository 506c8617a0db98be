import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// The bank page's connection modal against the stand-in (shoot with --signed-in); `aspsp` set: the consent step for
// that bank (its `psuTypes`), else the bank list.
Rectangle {
    id: scene
    property string aspsp
    property var psuTypes: []
    property bool opened: false
    implicitHeight: 900
    color: ZvTheme.pageBg

    Component {
        id: body
        BankConnectBody { aspsp: scene.aspsp; psuTypes: scene.psuTypes }
    }
    ZvOverlayHost { anchors.fill: parent }
    // The demo user's pending terms are set aside; only the connection opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!scene.opened) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            scene.opened = true;
            ZvOverlays.modal(body, { title: "Connecter une banque", subtitle: "Où voulez-vous vous authentifier ?", icon: ZvIcons.solid(0xF19C), size: ZvModalSize.Sm });
        }
    }
}
