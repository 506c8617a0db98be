import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The assistant's verification step after the stand-in read two copies of one invoice (the second flagged as a
// duplicate) and refused an empty file.
Rectangle {
    id: scene
    implicitHeight: 900
    color: ZvTheme.pageBg

    ZvOverlayHost { anchors.fill: parent }
    OcrAssistantHost {
        id: host
        context: AppServices.pageContext
        Component.onCompleted: Qt.callLater(openAssistant)
        onSessionChanged: if (session) starter.start()
    }
    Timer {
        id: starter
        interval: 300
        onTriggered: {
            host.session.goTo(2);
            host.session.addFileRecords([{ name: "facture-hayoit.pdf", bytes: "imprimerie hayoit 1345" }]);
            second.start();
        }
    }
    Timer {
        id: second
        interval: 400
        onTriggered: host.session.addFileRecords([{ name: "copie-hayoit.pdf", bytes: "imprimerie hayoit 1345" }, { name: "vide.pdf", bytes: "" }])
    }
    Timer {
        interval: 100
        repeat: true
        running: host.session !== null && host.session.step === 2 && host.session.readyFiles.length === 2 && !host.session.anyBusy
        onTriggered: host.session.goTo(3)
    }
}
