import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The first step: the assistant, a greeting that rolls through twelve languages until a language
// is picked, the four interface languages and the start button.
Column {
    id: step

    property QtObject controller
    property int greetingIndex: 0
    property bool picked: false
    readonly property var answers: controller ? controller.data : null
    readonly property bool narrow: (Window.width > 0 ? Window.width : 1280) <= 480
    readonly property var languages: [
        { code: "fr", label: "Français", languageId: 2, greeting: 0 },
        { code: "en", label: "English", languageId: 1, greeting: 1 },
        { code: "nl", label: "Nederlands", languageId: 4, greeting: 2 },
        { code: "de", label: "Deutsch", languageId: 3, greeting: 2 }
    ]

    function pick(row) {
        step.picked = true;
        step.greetingIndex = row.greeting;
        step.controller.update({ languageCode: row.code, languageId: row.languageId });
        AuthLocale.value = row.code;
    }

    spacing: 0

    Timer {
        objectName: "greetingTimer"
        interval: 1600
        repeat: true
        // The greetings turn until a language is picked, while the step is shown.
        running: !step.picked && step.visible
        onTriggered: {
            if (!step.picked)
                step.greetingIndex = (step.greetingIndex + 1) % 12;
        }
    }

    KeloAvatar {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 56
        radius: 16
        glow: true
    }
    Item { width: 1; height: 16 }
    QuizGreetingTicker {
        objectName: "greetingTicker"
        width: parent.width
        index: step.greetingIndex
        boxHeight: step.narrow ? 56 : 72
        textSize: step.narrow ? 35.2 : 48
        height: boxHeight
    }
    Item { width: 1; height: 8 }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        font.family: "Inter"
        font.pixelSize: 16
        color: QuizLooks.white(0.75)
        text: QuizLooks.boldHtml(QuizStrings.welcomePrefix, "#FFFFFF") + "<b><font color=\"#A78BFA\">" + QuizStrings.welcomeBrand + "</font></b>"
    }
    Item { width: 1; height: 24 }
    ZvLabel {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: QuizStrings.choose
        textStyle: QuizLooks.qText(13, { color: QuizLooks.white(0.5) })
    }
    Item { width: 1; height: 12 }
    QuizOptsGrid {
        width: parent.width
        columns: 2
        Repeater {
            model: step.languages
            delegate: QuizLangCard {
                required property var modelData
                objectName: "lang-" + modelData.code
                code: modelData.code
                label: modelData.label
                selected: step.answers && step.answers.languageCode === modelData.code
                onTapped: step.pick(modelData)
            }
        }
    }
    Item { width: 1; height: 18 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "timer"; size: 13; color: QuizLooks.white(0.4) }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: QuizStrings.time; textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.4) }) }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: "·"; textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.4) }) }
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-shield-halved"; size: 12; color: QuizLooks.white(0.4) }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: QuizStrings.secure; textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.4) }) }
    }
    QuizNextButton {
        objectName: "quizStart"
        width: parent.width
        label: QuizStrings.start
        onClicked: step.controller.goNext()
    }
}
