import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// The party import assistant against the stand-in (run with --signed-in). `stage` is the step
// shown: "select" (empty), "file" (a file chosen), "error", "preview", "running" or "done";
// `file` is the CSV or XLSX to import and `kind` "customer" or "supplier".
Rectangle {
    id: scene
    property string stage: "select"
    property string file: ""
    property string kind: "customer"
    implicitHeight: 900
    color: ZvTheme.pageBg

    PartyImportRunner {
        id: runner
        context: AppServices.pageContext
    }
    ZvOverlayHost { anchors.fill: parent }
    QtObject {
        id: opener
        property bool shown: false
    }
    // The demo user's terms sheet is set aside before the assistant opens.
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!opener.shown) request.dismiss(); }
    }
    Connections {
        target: runner.current
        function onChanged() {
            const state = runner.current;
            if (!state)
                return;
            if (state.step === PartyImportBodyState.Select && state.hasFile && !state.busy && state.errorText.length === 0 && scene.stage !== "file")
                state.analyze();
            else if (state.step === PartyImportBodyState.Preview && (scene.stage === "running" || scene.stage === "done"))
                state.run();
        }
    }
    Timer {
        interval: 400
        running: true
        onTriggered: {
            opener.shown = true;
            runner.open(scene.kind);
            if (scene.stage !== "select" && runner.current)
                runner.current.choose(scene.file);
        }
    }
}
