import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// The questionnaire page at a window's size, moved on to one step (`target`) with sample answers
// (`answers`, QuizData's field names) once the reference lists have loaded.
Rectangle {
    id: root

    property string target: "welcome"
    property var answers: ({})

    implicitHeight: width < 768 ? 844 : 900
    color: "#0F0524"

    AuthQuizScreen {
        id: screen
        anchors.fill: parent
    }
    Timer {
        interval: 400
        running: true
        onTriggered: {
            const quiz = screen.controller;
            quiz.update(root.answers);
            for (let i = 0; i < 25 && quiz.step !== root.target; ++i)
                quiz.goNext();
        }
    }
}
