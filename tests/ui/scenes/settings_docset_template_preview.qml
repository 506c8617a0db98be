import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The preview modal of a document template against the stand-in (shoot with --signed-in); `templateId` 4 has no
// preview PDF, so its thumbnail or "Aucun aperçu disponible" shows.
Rectangle {
    id: scene
    property int templateId: 1
    property string thumbnailUrl: "/storage/document-templates/classique.png"
    property bool opened: false
    implicitHeight: 900
    color: ZvTheme.pageBg

    Component {
        id: body
        DocTemplatePreview { templateId: scene.templateId; thumbnailUrl: scene.thumbnailUrl }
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
            ZvOverlays.modal(body, { title: "Classique", subtitle: "Aperçu du modèle.", icon: ZvIcons.solid(0xF15B), size: ZvModalSize.Lg, scrollable: false });
        }
    }
}
