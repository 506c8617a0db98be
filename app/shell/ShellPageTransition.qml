import QtQuick
import Orvantis.Ui
import Orvantis.App

// Brings the page in after every change of its key: a veil (the page background at 75 % over a
// blur of the page where the renderer affords one, ZvRenderCaps; with the dots loader) for at
// least 350 ms from the change, then the page fades in and rises 6 over 220 ms while the veil
// fades out over the first 180 ms. The veil takes the pointer only while waiting. A newer change
// restarts the count (the sequence number drops the stale steps).
Item {
    id: transition

    property string transitionKey
    readonly property alias pageSlot: slot
    // The entrance: 0 … 1, linear over 220 ms.
    property real progress: 0
    readonly property real eased: 1 - Math.pow(1 - progress, 3)
    readonly property bool waiting: progress === 0
    readonly property bool completed: progress >= 1
    property int sequence: 0
    property double shownAt: 0
    property string lastKey

    clip: true

    function show() {
        waitTimer.stop();
        entrance.stop();
        progress = 0;
        shownAt = Date.now();
        sequence += 1;
        const mine = sequence;
        // Counted once the next frame is drawn.
        frameWait.mine = mine;
        frameWait.start();
    }

    function startWait(mine) {
        if (mine !== sequence || !visible)
            return;
        waitTimer.mine = mine;
        waitTimer.interval = Math.max(0, 350 - (Date.now() - shownAt));
        waitTimer.start();
    }

    onTransitionKeyChanged: {
        if (transitionKey === lastKey)
            return;
        lastKey = transitionKey;
        show();
    }
    Component.onCompleted: {
        lastKey = transitionKey;
        show();
    }
    Component.onDestruction: {
        waitTimer.stop();
        entrance.stop();
    }

    Timer {
        id: frameWait
        property int mine: 0
        interval: 0
        onTriggered: transition.startWait(mine)
    }
    // The wait is a span of the wall clock: a Timer would count it on the animation clock, which a slow renderer holds
    // back (a 350 ms wait lasted 480–600 ms there).
    ZvWallTimer {
        id: waitTimer
        property int mine: 0
        onTriggered: {
            if (mine === transition.sequence)
                entrance.start();
        }
    }
    NumberAnimation {
        id: entrance
        target: transition
        property: "progress"
        from: 0
        to: 1
        duration: 220
    }

    Item {
        id: slot
        objectName: "shellPageSlot"
        width: parent.width
        height: parent.height
        y: 6 * (1 - transition.eased)
        opacity: transition.eased
    }

    Item {
        id: veil
        objectName: "shellPageVeil"
        anchors.fill: parent
        visible: !transition.completed
        opacity: Math.max(0, Math.min(1, 1 - transition.progress * 220 / 180))

        Loader {
            anchors.fill: parent
            active: veil.visible && ZvRenderCaps.blurs(transition.Window.window)
            sourceComponent: ZvBackdropBlur {
                sourceItem: slot
                deviation: 3
            }
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.alpha(ZvTheme.pageBg, 0.75)
        }
        ZvDotsLoader {
            anchors.centerIn: parent
            dotSize: 10
            spacing: 8
        }
        // Blocks the page while waiting; lets input through once the entrance has begun.
        MouseArea {
            anchors.fill: parent
            enabled: transition.waiting
            hoverEnabled: enabled
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }
}
