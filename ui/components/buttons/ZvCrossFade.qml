import QtQuick
import Orvantis.Ui

// Shows its content and cross-fades it whenever `key` changes: what was drawn under the old key stays as a still
// picture that leaves along `exitEasing` while the content comes in along `enterEasing`, both over `duration`. The
// content comes in from `enterShift` pixels below its place (above when negative) and from `enterScale` of its size;
// the picture leaves the same way in reverse. Both are stacked at the top. Under reduced motion, and for the first
// key, the content shows at once.
//
// The picture is a texture of the content that follows it as it is drawn, held in a clip of no size while nothing
// fades: a change of key stops it following, so it keeps the last frame drawn before the change. Without
// `keepsPicture` (a large piece that is mostly empty) there is no texture: the content still comes in, over nothing.
Item {
    id: root

    property string key
    property int duration: 200
    property real enterShift: 0
    property real enterScale: 1
    property int enterEasing: Easing.OutCubic
    property int exitEasing: Easing.InCubic
    property bool keepsPicture: true
    // The part of the content the picture keeps (all of it when empty): where a large piece draws.
    property rect pictureArea
    default property alias content: holder.data
    // How far the content has come in and the picture gone, each along its curve: 1 and 1 while nothing fades.
    readonly property real enterProgress: clock.running ? clock.enter : 1
    readonly property real exitProgress: clock.running ? clock.exit : 1
    readonly property bool running: clock.running

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    QtObject {
        id: clock
        property real enter: 1
        property real exit: 1
        property bool running: false
        property bool hasPicture: false
        property string shownKey
        property real shownWidth: 0
        property real shownHeight: 0
        property rect shownArea
        // What the change under way moves by: the picture leaves the way the content comes in, in reverse.
        property real shift: 0
        property real shrink: 1
    }

    Component.onCompleted: clock.shownKey = root.key

    onKeyChanged: {
        if (root.key === clock.shownKey)
            return;
        clock.shownKey = root.key;
        run.stop();
        if (ZvMotion.reduced || root.duration <= 0 || !root.visible) {
            clock.running = false;
            return;
        }
        clock.hasPicture = root.keepsPicture && clock.shownWidth > 0 && clock.shownHeight > 0;
        clock.shift = root.enterShift;
        clock.shrink = root.enterScale;
        clock.enter = 0;
        clock.exit = 0;
        clock.running = true;
        run.start();
    }

    // The size of what was last drawn, taken each frame before it is drawn: the picture keeps it.
    Connections {
        target: root.Window.window
        enabled: !clock.running
        function onAfterAnimating() {
            clock.shownWidth = root.keepsPicture ? holder.width : 0;
            clock.shownHeight = root.keepsPicture ? holder.height : 0;
            const a = root.pictureArea;
            clock.shownArea = a.width > 0 && a.height > 0 ? a : Qt.rect(0, 0, holder.width, holder.height);
        }
    }

    ParallelAnimation {
        id: run
        NumberAnimation { target: clock; property: "enter"; from: 0; to: 1; duration: root.duration; easing.type: root.enterEasing }
        NumberAnimation { target: clock; property: "exit"; from: 0; to: 1; duration: root.duration; easing.type: root.exitEasing }
        onFinished: clock.running = false
    }

    // Of no size and clipped while nothing fades (drawn, so that its picture keeps following the content).
    Item {
        id: stillClip
        objectName: "zvCrossFadeStill"
        visible: root.keepsPicture && (!clock.running || clock.hasPicture)
        width: clock.running ? root.width : 0
        height: clock.running ? Math.max(root.height, clock.shownHeight) : 0
        clip: !clock.running
        opacity: clock.running ? 1 - root.exitProgress : 1
        ShaderEffectSource {
            id: still
            x: clock.shownArea.x
            width: clock.shownArea.width
            height: clock.shownArea.height
            sourceRect: clock.shownArea
            sourceItem: root.keepsPicture ? holder : null
            live: !clock.running
            hideSource: false
            smooth: true
            transformOrigin: Item.Top
            y: clock.shownArea.y + clock.shift * root.exitProgress
            scale: 1 - (1 - clock.shrink) * root.exitProgress
        }
    }

    Item {
        id: mover
        width: root.width
        height: root.height
        opacity: root.enterProgress
        transformOrigin: Item.Top
        scale: clock.shrink + (1 - clock.shrink) * root.enterProgress
        transform: Translate { y: clock.shift * (1 - root.enterProgress) }
        Item {
            id: holder
            objectName: "zvCrossFadeContent"
            width: root.width
            height: root.height
        }
    }
}
