import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// The shell's bank connection sheet against the stand-in (shoot with --signed-in).
Rectangle {
    id: scene
    property bool opened: false
    implicitHeight: 900
    color: ZvTheme.pageBg

    Component {
        id: body
        BankConnectSheet { }
    }
    ZvOverlayHost { anchors.fill: parent }
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!scene.opened) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            scene.opened = true;
            ZvOverlays.bottomSheet(body, { padding: 0 });
        }
    }
}
