import QtQuick
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The forms of the supporting documents page over the stand-in, opened once the list is in: "--set form=upload"
// the upload form (in web-only mode with the 404 fault), "link" the link form of the first document, "account" the
// new current account form.
Rectangle {
    id: scene

    property string form: "upload"

    implicitHeight: 1100
    color: ZvTheme.pageBg

    SupportingDocumentsPage {
        id: page
        anchors.fill: parent
    }
    ZvOverlayHost { anchors.fill: parent }
    QtObject {
        id: opener
        property bool shown: false
    }
    // The demo user's terms sheet is set aside before the form opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.shown) request.dismiss(); }
    }
    Timer {
        interval: 900
        running: true
        onTriggered: {
            opener.shown = true;
            if (scene.form === "upload")
                page.pageState.upload();
            else if (scene.form === "link")
                page.pageState.link(page.pageState.documents[0].id);
            else if (scene.form === "account")
                page.pageState.newAccount();
        }
    }
}
