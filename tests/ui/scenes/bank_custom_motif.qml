import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The bank lines table's free reason popover (shoot with --signed-in), opened on a chip with a reason typed.
Rectangle {
    id: scene
    property bool opened: false
    implicitHeight: 600
    color: ZvTheme.pageBg

    Component {
        id: motif
        BankCustomMotif { lineId: 1 }
    }
    AttachmentChip {
        id: chip
        x: 24
        y: 24
        label: "À justifier"
        icon: ZvIcons.solid(0xF06A)
        background: "#FFFFFBEB"
        borderColor: "#FFFCD34D"
        foreground: "#FF92400E"
        menu: true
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
            ZvOverlays.popover(chip, motif, { "width": 288, "gap": 6, "properties": { "lineId": 1 } });
        }
    }
}
