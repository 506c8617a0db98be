import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The office search modal of the accounting section against the stand-in (shoot with --signed-in), searching
// `text` (empty: the empty state).
Rectangle {
    id: scene
    property string text: "fi"
    property bool opened: false
    implicitHeight: 900
    color: ZvTheme.pageBg

    Component {
        id: body
        FiduciarySearch { shopId: 1; Component.onCompleted: if (scene.text.length > 0) search.search(scene.text) }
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
            ZvOverlays.modal(body, { title: "Lier une fiduciaire", subtitle: "Recherchez votre comptable dans l'annuaire Orvantis.", icon: ZvIcons.solid(0xF1EC), size: ZvModalSize.Md });
        }
    }
}
