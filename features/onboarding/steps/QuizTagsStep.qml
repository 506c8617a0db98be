import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The way of working. The questionnaire skips this step both ways, and it offers no choice:
// it writes nothing.
Column {
    id: step

    property QtObject controller

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Comment travaillez-vous ?")
        secondLine: qsTr("Sélectionnez ce qui vous correspond")
    }
    QuizOptsGrid {
        width: parent.width
        columns: 1
    }
    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        label: QuizStrings.btnContinue
        enabled: !!step.controller
        onClicked: step.controller.goNext()
    }
    QuizBackButton {
        objectName: "quizBack"
        width: parent.width
        enabled: !!step.controller
        onClicked: step.controller.goBack()
    }
}
