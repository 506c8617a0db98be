import QtQuick
import Orvantis.Ui
import Orvantis.App

// The layer of the guided tours above every routed page: a scrim with a hole around the current
// step's target and a pulsing ring, and the step's bubble beside it. It follows the target on every
// frame while a tour runs; a new step's spotlight glides from the old target once the step is
// entered. Outside a tour it draws nothing and lets all input through.
Item {
    id: overlay

    property var controller: AppServices.demo

    readonly property bool running: controller !== null && controller.running
    readonly property string stepKey: running ? controller.tourId + "#" + controller.stepIndex : ""
    readonly property real padding: running ? controller.stepPadding : 8

    // The step whose spotlight has reached its target; the target as last measured (unpadded).
    property string revealedKey: ""
    property rect targetRect: Qt.rect(0, 0, 0, 0)
    // The spotlight's move from one target to the next; empty rectangles are "none".
    property rect fromRect: Qt.rect(0, 0, 0, 0)
    property rect toRect: Qt.rect(0, 0, 0, 0)
    property real move: 1
    readonly property rect currentRect: overlay.interpolated(fromRect, toRect, move)

    objectName: "demoOverlay"
    visible: running

    onRunningChanged: {
        if (!running) {
            revealedKey = "";
            targetRect = Qt.rect(0, 0, 0, 0);
            fromRect = Qt.rect(0, 0, 0, 0);
            toRect = Qt.rect(0, 0, 0, 0);
            moveAnimation.stop();
            move = 1;
        }
    }

    function empty(r) {
        return r.width <= 0 || r.height <= 0;
    }
    function interpolated(a, b, t) {
        if (empty(b))
            return b;
        if (empty(a))
            return b;
        // Ease-out cubic.
        const e = 1 - Math.pow(1 - t, 3);
        return Qt.rect(a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e, a.width + (b.width - a.width) * e, a.height + (b.height - a.height) * e);
    }
    // The current step's target in this item's coordinates; an empty rectangle when none is on screen.
    function measure() {
        controller.refreshTarget();
        if (controller.targetId === "")
            return Qt.rect(0, 0, 0, 0);
        const r = controller.targetRect;
        const at = overlay.mapFromGlobal(r.x, r.y);
        return Qt.rect(at.x, at.y, r.width, r.height);
    }
    function tick() {
        if (!running)
            return;
        if (revealedKey === stepKey) {
            const r = measure();
            if (!TourBubbleLayout.sameRect(r, targetRect)) {
                // A target that moved, resized, came late or went: the spotlight jumps to it.
                moveAnimation.stop();
                fromRect = Qt.rect(0, 0, 0, 0);
                toRect = r;
                targetRect = r;
                move = 1;
            }
        } else if (!controller.busy) {
            reveal();
        }
    }
    // The controller has brought the target into view while entering the step: glide to it.
    function reveal() {
        const r = measure();
        fromRect = currentRect;
        toRect = r;
        targetRect = r;
        revealedKey = stepKey;
        moveAnimation.stop();
        if (empty(fromRect) || empty(toRect)) {
            move = 1;
        } else {
            move = 0;
            moveAnimation.start();
        }
    }

    FrameAnimation {
        running: overlay.running
        onTriggered: overlay.tick()
    }
    NumberAnimation {
        id: moveAnimation
        target: overlay
        property: "move"
        from: 0
        to: 1
        duration: 280
    }

    DemoTourKeys {
        controller: overlay.controller
    }

    DemoSpotlight {
        id: scrim
        objectName: "demoSpotlight"
        anchors.fill: parent
        hole: TourBubbleLayout.padded(overlay.currentRect, overlay.padding, width, height)
        interactive: overlay.running && overlay.controller.stepInteractive
        scrimOpacity: ZvTheme.isDark ? 0.68 : 0.55
        ringColor: "#818CF8"

        SequentialAnimation on pulse {
            running: overlay.running
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 1400; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1; to: 0; duration: 1400; easing.type: Easing.InOutSine }
        }

        DemoSpotlightRing {
            anchors.fill: parent
            spotlight: scrim
        }
    }

    // The bubble of the step; a new step, its completed reveal, or its target coming or going
    // cross-fades it in 220 ms: the new bubble comes in (ease-out) sliding up from 1.5 % of its height
    // below its place while the old one leaves the same way in reverse (ease-in).
    ZvCrossFade {
        id: bubbleLayer
        objectName: "demoBubbleFade"
        anchors.fill: parent

        readonly property rect paddedTarget: TourBubbleLayout.padded(overlay.targetRect, overlay.padding, width, height)
        readonly property string identity: overlay.stepKey + "#" + (overlay.revealedKey === overlay.stepKey) + "#" + overlay.empty(paddedTarget)

        key: overlay.running ? identity : ""
        duration: 220
        enterShift: bubble.cardHeight * 0.015
        keepsPicture: overlay.running
        pictureArea: bubble.drawnArea

        TourBubble {
            id: bubble
            objectName: "demoTourBubble"
            anchors.fill: parent
            visible: overlay.running
            opacity: 1
            tourTitle: overlay.running ? overlay.controller.tourTitle : ""
            stepTitle: overlay.running ? overlay.controller.stepTitle : ""
            text: overlay.running ? overlay.controller.stepBody : ""
            hint: overlay.running ? overlay.controller.stepHint : ""
            stepIndex: overlay.running ? overlay.controller.stepIndex : 0
            stepCount: overlay.running ? overlay.controller.stepCount : 1
            nextLabel: overlay.running ? overlay.controller.stepNextLabel : ""
            busy: overlay.running && overlay.controller.busy
            busyLabel: overlay.running ? overlay.controller.busyLabel : ""
            placement: overlay.running ? overlay.controller.stepPlacement : DemoPlacement.Auto
            hasTarget: !overlay.empty(bubbleLayer.paddedTarget)
            targetRect: bubbleLayer.paddedTarget
            onNextRequested: overlay.controller.next()
            onPreviousRequested: overlay.controller.previous()
            onStopRequested: overlay.controller.stopTour()
        }
    }
}
