import QtQuick
import QtQuick.Window

// While running, ticks after each frame its window swaps, for work spread over frames; every interval ms as well, so
// that a window that draws nothing (hidden, not yet exposed) still gets its ticks.
Item {
    id: ticks

    property bool running: true
    property int interval: 200

    signal tick()

    visible: false

    Connections {
        target: ticks.Window.window
        enabled: ticks.running
        function onFrameSwapped() {
            ticks.tick();
        }
    }
    Timer {
        interval: ticks.interval
        repeat: true
        running: ticks.running
        onTriggered: ticks.tick()
    }
}
