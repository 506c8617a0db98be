import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// The welcome greeting: when the index changes, the previous word rolls up and fades out while the
// new one comes up from below (600 ms, ease in-out); a new ticker shows its word at rest.
Item {
    id: root

    property int index: 0
    property real boxHeight: 72
    property real textSize: 48
    property int previousIndex: 0
    property real progress: 1

    readonly property real eased: progress < 0.5 ? 4 * progress * progress * progress : 1 - Math.pow(-2 * progress + 2, 3) / 2
    readonly property var words: QuizLooks.greetings

    implicitHeight: boxHeight
    clip: true

    property int shownIndex: 0
    Component.onCompleted: shownIndex = index
    onIndexChanged: {
        if (index === shownIndex)
            return;
        previousIndex = shownIndex;
        shownIndex = index;
        roll.restart();
    }

    NumberAnimation {
        id: roll
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 600
    }

    QuizGradientText {
        objectName: "greetingPrevious"
        visible: root.progress < 1
        anchors.horizontalCenter: parent.horizontalCenter
        width: implicitWidth
        height: root.boxHeight
        y: -root.boxHeight * root.eased
        opacity: 1 - root.eased
        text: root.words[root.previousIndex % root.words.length]
        pixelSize: root.textSize
    }
    QuizGradientText {
        objectName: "greetingCurrent"
        anchors.horizontalCenter: parent.horizontalCenter
        width: implicitWidth
        height: root.boxHeight
        y: root.boxHeight * (1 - root.eased)
        opacity: root.eased
        text: root.words[root.shownIndex % root.words.length]
        pixelSize: root.textSize
    }
}
