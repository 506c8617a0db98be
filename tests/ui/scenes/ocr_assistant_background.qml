import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The assistant's upload step with a reading left to the background: its job still "processing" after the ten-minute
// limit (run with --ocr-jobs-pending; the tool's shotClock moves the session's clock on at each wait), beside a file
// read as in the demonstration.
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
            if (typeof shotClock !== "undefined")
                shotClock.drive(scene.session);
            scene.session.goTo(2);
            scene.session.addFileRecords([{ name: "releve-annuel-2026.pdf", bytes: "%PDF-1.4 releve" }]);
            later.start();
        }
    }
    Timer {
        id: later
        interval: 1500
        onTriggered: {
            scene.session.demoMode = true;
            scene.session.addFileRecords([{ name: "facture-hayoit-decembre-2026-numero-1345.pdf", bytes: "%PDF-1.4 x" }]);
        }
    }
}
