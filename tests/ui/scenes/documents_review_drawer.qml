import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The purchases list of the stand-in with the review drawer of the imported purchase WH-2026-5521 (id 24) open over it.
Rectangle {
    id: scene
    property int documentId: 24
    implicitHeight: 900
    color: ZvTheme.pageBg

    DocumentsListPage { id: page; anchors.fill: parent; typeSlug: "purchases" }
    ZvOverlayHost { anchors.fill: parent }
    Connections {
        target: page.pageState
        function onLoaded() { if (!scene.opened) { scene.opened = true; page.pageState.openReview(scene.documentId); } }
    }
    property bool opened: false
}
