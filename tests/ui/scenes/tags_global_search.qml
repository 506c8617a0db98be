import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The global search modal against the stand-in, with a query typed once it has opened: shoot with
// --signed-in and --set query=re (a tag query: --set query=#; nothing: the empty start).
Rectangle {
    id: scene
    property string query: "re"
    property var body: null
    property bool opened: false

    implicitHeight: 900
    color: ZvTheme.pageBg

    Component {
        id: searchBody
        GlobalSearchModalBody {
            Component.onCompleted: scene.body = this
        }
    }
    ZvOverlayHost { anchors.fill: parent }
    // The demo user's pending terms are set aside; only the search opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!scene.opened) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            scene.opened = true;
            ZvOverlays.modal(searchBody, { title: "Recherche globale", icon: "fa-solid fa-magnifying-glass", size: ZvModalSize.Lg });
            typer.start();
        }
    }
    Timer {
        id: typer
        interval: 300
        onTriggered: { if (scene.body && scene.query.length > 0) scene.body.panel.panelState.setQuery(scene.query); }
    }
}
