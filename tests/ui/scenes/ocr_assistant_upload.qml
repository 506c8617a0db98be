import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The assistant's upload step with files in several states: one refused by the stand-in (empty), then, read as in
// the demonstration, one ready, one being analysed and one waiting for its turn.
Rectangle {
    id: scene
    implicitHeight: 900
    color: ZvTheme.pageBg

    property var session: null

    ZvOverlayHost { anchors.fill: parent }
    OcrAssistantHost {
        id: host
        context: AppServices.pageContext
        Component.onCompleted: Qt.callLater(openAssistant)
        onSessionChanged: if (session) starter.start()
    }
    Timer {
        id: starter
        interval: 200
        onTriggered: {
            scene.session = host.session;
            scene.session.goTo(2);
            scene.session.addFileRecords([{ name: "facture-vide.pdf", bytes: "" }]);
            later.start();
        }
    }
    Timer {
        id: later
        interval: 300
        onTriggered: {
            scene.session.demoMode = true;
            scene.session.addFileRecords([{ name: "facture-hayoit-decembre-2026-numero-1345.pdf", bytes: "%PDF-1.4 x" }]);
            second.start();
        }
    }
    Timer {
        id: second
        interval: 1300
        onTriggered: scene.session.addFileRecords([
            { name: "ticket.jpg", bytes: "x" }, { name: "achats-trimestre.xlsx", bytes: "x" },
            { name: "note.xml", bytes: "x" }, { name: "releve.pdf", bytes: "x" }])
    }
}
