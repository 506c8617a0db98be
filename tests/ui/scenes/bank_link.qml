import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// The link modal of a bank line against the stand-in (shoot with --signed-in); `group` chooses the first filter.
Rectangle {
    id: scene
    property string group: "all"
    property int lineId: 9009
    property bool opened: false
    implicitHeight: 900
    color: ZvTheme.pageBg

    Component {
        id: body
        BankLinkBody { lineId: scene.lineId; group: scene.group }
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
            ZvOverlays.modal(body, { title: "Lier une pièce", icon: ZvIcons.solid(0xF0C6), size: ZvModalSize.Lg, padding: 0, scrollable: false });
        }
    }
}
