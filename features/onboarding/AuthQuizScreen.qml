import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The onboarding questionnaire's page: it makes the questionnaire's controller, draws the dark
// animated backdrop, the progress bar and the step counter, and shows the current step in a glass
// card, sliding the new step in on every step change (from below when moving on, from above when
// moving back). Enter anywhere runs the step's continue action, unless a text field or another
// control with its own activation has the keyboard focus.
//
// Where the steps live: the step with identifier <id> is the component steps/Quiz<Name>Step.qml,
// <Name> being the identifier in UpperCamelCase as QuizSteps.stepComponentName() spells it
// ("welcome" → QuizWelcomeStep, "subsector" → QuizSubSectorStep, "vatregime" →
// QuizVatRegimeStep). A step component has a `controller` property (the QuizController) and fills
// the card's width; the recap step may raise `finished()`, which completes the questionnaire.
// A step whose file is not there yet shows a plain placeholder.
FocusScope {
    id: screen

    signal action(string name, var data)

    property string referralCode
    readonly property alias controller: quiz
    readonly property bool narrow: width <= 480
    readonly property alias currentStep: stage.current
    property string emoji
    property real emojiX: 0
    property real emojiY: 0
    property int lastTransition: 0

    function finish() {
        screen.action("done", null);
    }

    // Enter: a text field keeps it; an activatable control handles it itself (its key handler
    // accepts it); on the country step's waiting-list form nothing happens; otherwise the step's
    // continue action runs.
    function handleEnter() {
        const focused = Window.activeFocusItem;
        if (focused && focused !== rootNode && QuizSteps.isTextField(focused))
            return;
        if (quiz.step === "country" && quiz.data.waitlistMode)
            return;
        quiz.runEnterAction();
    }

    // 150 ms after a step change: a step that focused one of its own fields keeps it; otherwise the
    // questionnaire takes the keyboard, so Enter still reaches it.
    function claimFocusSoon(counter) {
        focusTimer.counter = counter;
        focusTimer.restart();
    }

    function onStep() {
        if (quiz.transition === screen.lastTransition)
            return;
        screen.lastTransition = quiz.transition;
        if (rootNode.activeFocus && Window.activeFocusItem === rootNode)
            screen.forceActiveFocus();
        stage.show();
        claimFocusSoon(quiz.transition);
        if (quiz.step === "welcome" || quiz.step === "recap")
            return;
        const emojis = ["✨", "🚀", "💜", "⭐", "🎯", "💡", "🔥"];
        screen.emoji = emojis[Math.floor(Math.random() * emojis.length)];
        screen.emojiX = 0.15 + 0.7 * Math.random();
        screen.emojiY = 0.15 + 0.5 * Math.random();
        pop.restart();
        emojiTimer.restart();
    }

    focus: true

    QuizController {
        id: quiz
        objectName: "quizController"
        context: AppServices.pageContext
        referralCode: screen.referralCode
        language: AuthLocale.value
        onChanged: screen.onStep()
    }

    Timer {
        id: focusTimer
        property int counter: 0
        interval: 150
        onTriggered: {
            if (quiz.transition !== counter)
                return;
            const focused = Window.activeFocusItem;
            if (focused && focused !== rootNode && QuizSteps.isWithin(focused, rootNode) && !QuizSteps.isFocusScope(focused))
                return;
            rootNode.forceActiveFocus(Qt.OtherFocusReason);
        }
    }
    Timer {
        id: emojiTimer
        interval: 1000
        onTriggered: screen.emoji = ""
    }

    Rectangle {
        anchors.fill: parent
        color: "#0F0524"
    }
    // The deep violet diagonal.
    ZvGradientBox {
        anchors.fill: parent
        gradient: ZvGradients.linear(["#1A0B3D", "#0F0524", "#1E1050"], [0, 0.5, 1], Qt.point(-1, -1), Qt.point(1, 1))
    }
    // The two glows, drifting back and forth over 20 s while the screen is shown: some 30 px each way, so a step
    // every 100 ms moves them smoothly.
    Item {
        id: orbs
        anchors.fill: parent
        clip: true
        readonly property real v: orbsPulse.value
        ZvPulse {
            id: orbsPulse
            objectName: "quizOrbsPulse"
            period: 40000
            interval: 100
            mirrored: true
        }
        QuizOrb {
            size: 500
            tint: "#7C3AED"
            y: 30 * orbs.v - 100
            x: orbs.width - size - (-100 - 20 * orbs.v)
        }
        QuizOrb {
            size: 400
            tint: "#3B82F6"
            x: 20 * orbs.v - 80
            y: orbs.height - size - (-80 - 30 * orbs.v)
        }
    }

    // The progress bar.
    Rectangle {
        id: track
        objectName: "quizProgressTrack"
        width: parent.width
        height: 3
        color: QuizLooks.white(0.06)
        z: 2
        ZvGradientBox {
            objectName: "quizProgressFill"
            height: parent.height
            width: parent.width * Math.max(0, Math.min(1, quiz.progress))
            gradient: ZvGradients.linear(["#7C3AED", "#3B82F6"])
            Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.Bezier; easing.bezierCurve: [0.16, 1, 0.3, 1, 1, 1] } }
        }
    }
    ZvLabel {
        objectName: "quizCounter"
        visible: quiz.counterText.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 14
        z: 2
        text: quiz.counterText
        textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.3) })
    }

    Item {
        id: rootNode
        objectName: "quizRoot"
        anchors.fill: parent
        activeFocusOnTab: false
        focus: true

        Keys.onReturnPressed: screen.handleEnter()
        Keys.onEnterPressed: screen.handleEnter()

        QuizScope {
            id: scope
            anchors.fill: parent
            controller: quiz

            Flickable {
                id: scroller
                objectName: "quizScroller"
                anchors.fill: parent
                contentWidth: width
                contentHeight: Math.max(height, card.height + 2 * cardMargin)
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                readonly property real cardMargin: screen.narrow ? 12 : 24

                Item {
                    id: card
                    objectName: "quizCard"
                    readonly property real padding: screen.narrow ? 20 : 32
                    readonly property real radius: screen.narrow ? 18 : 24
                    width: Math.min(640, scroller.width - 2 * scroller.cardMargin)
                    height: stage.height + 2 * padding
                    x: (scroller.width - width) / 2
                    y: Math.max(scroller.cardMargin + 16, (scroller.height - height) / 2)

                    Rectangle {
                        objectName: "quizCardPane"
                        anchors.fill: parent
                        radius: card.radius
                        color: QuizLooks.white(0.05)
                        border.width: 1
                        border.color: QuizLooks.white(0.1)
                    }

                    // The steps, stacked at the top: the current one and, while it leaves, the previous one.
                    Item {
                        id: stage
                        objectName: "quizStage"
                        x: card.padding
                        y: card.padding
                        width: card.width - 2 * card.padding
                        height: current ? current.height : 0

                        property Item current: null

                        function show() {
                            const old = current;
                            const url = QuizSteps.stepUrl(quiz.step);
                            let made = null;
                            if (url.toString().length > 0) {
                                const component = Qt.createComponent(url);
                                if (component.status === Component.Ready)
                                    made = component.createObject(stage, { controller: quiz, width: stage.width });
                                else
                                    console.warn(component.errorString());
                            }
                            if (!made)
                                made = placeholder.createObject(stage, { stepId: quiz.step, width: stage.width });
                            made.width = Qt.binding(() => stage.width);
                            if (made.finished !== undefined)
                                made.finished.connect(screen.finish);
                            current = made;
                            enter.createObject(stage, { target: made, forward: quiz.movingForward }).start();
                            if (old) {
                                old.enabled = false;
                                leave.createObject(stage, { target: old, forward: quiz.movingForward }).start();
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: placeholder
        Item {
            property string stepId
            objectName: "quizPlaceholder"
            implicitHeight: 160
            height: implicitHeight
        }
    }
    Component {
        id: enter
        ParallelAnimation {
            id: anim
            property Item target
            property bool forward: true
            readonly property real offset: target ? (forward ? 0.05 : -0.04) * Math.max(target.height, 200) : 0
            NumberAnimation { target: anim.target; property: "opacity"; from: 0; to: 1; duration: 500; easing.type: Easing.Bezier; easing.bezierCurve: [0.16, 1, 0.3, 1, 1, 1] }
            NumberAnimation { target: anim.target; property: "y"; from: anim.offset; to: 0; duration: 500; easing.type: Easing.Bezier; easing.bezierCurve: [0.16, 1, 0.3, 1, 1, 1] }
            NumberAnimation { target: anim.target; property: "scale"; from: 0.97; to: 1; duration: 500; easing.type: Easing.Bezier; easing.bezierCurve: [0.16, 1, 0.3, 1, 1, 1] }
            onFinished: destroy()
        }
    }
    Component {
        id: leave
        // The way the new step comes in, in reverse: it fades, moves toward the new step's starting place and shrinks.
        SequentialAnimation {
            id: anim
            property Item target
            property bool forward: true
            readonly property real offset: target ? (forward ? 0.05 : -0.04) * Math.max(target.height, 200) : 0
            ParallelAnimation {
                NumberAnimation { target: anim.target; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InCubic }
                NumberAnimation { target: anim.target; property: "y"; to: anim.offset; duration: 500; easing.type: Easing.InCubic }
                NumberAnimation { target: anim.target; property: "scale"; to: 0.97; duration: 500; easing.type: Easing.InCubic }
            }
            ScriptAction { script: { if (anim.target) anim.target.destroy(); anim.destroy(); } }
        }
    }

    // The emoji that pops up on a step change: fades in, rises by 40 and grows over 1 s.
    ZvLabel {
        id: emojiPop
        objectName: "quizEmoji"
        visible: screen.emoji.length > 0
        enabled: false
        property real t: 0
        x: screen.width * screen.emojiX - width / 2
        y: screen.height * screen.emojiY - height / 2 - 40 * t
        scale: 0.5 + t
        opacity: t < 0.3 ? t / 0.3 : (1 - t) / 0.7
        text: screen.emoji
        textStyle: QuizLooks.qText(32)
        NumberAnimation on t {
            id: pop
            running: false
            from: 0
            to: 1
            duration: 1000
        }
    }

    AuthSupportFab {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
    }

    Component.onCompleted: {
        screen.lastTransition = quiz.transition;
        stage.show();
        claimFocusSoon(quiz.transition);
    }
    Component.onDestruction: quiz.dispose()
}
