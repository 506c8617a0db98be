import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The first and last name, side by side. Errors show once Continue was pressed.
Column {
    id: step

    property QtObject controller
    property bool attempted: false
    readonly property var answers: controller ? controller.data : null

    function next() {
        step.attempted = true;
        if (step.controller.personalValid)
            step.controller.goNext();
    }
    function required(text) {
        return step.attempted && text.trim().length === 0 ? QuizStrings.errRequired : "";
    }

    spacing: 14

    KeloHead {}
    QuizBubble {
        width: parent.width
        text: QuizStrings.personalBubble
    }
    Item {
        width: parent.width
        height: Math.max(firstName.implicitHeight, lastName.implicitHeight)
        QuizInput {
            id: firstName
            objectName: "quizFirstName"
            width: (parent.width - 12) / 2
            label: QuizStrings.labelFirstname
            hint: QuizStrings.phFirstname
            value: step.answers.firstName
            error: step.required(step.answers.firstName)
            autofocus: true
            focus: true
            inputAction: "next"
            onChanged: (text) => step.controller.update({ firstName: text })
        }
        QuizInput {
            id: lastName
            objectName: "quizLastName"
            anchors.right: parent.right
            width: (parent.width - 12) / 2
            label: QuizStrings.labelLastname
            hint: QuizStrings.phLastname
            value: step.answers.lastName
            error: step.required(step.answers.lastName)
            inputAction: "done"
            onChanged: (text) => step.controller.update({ lastName: text })
            onSubmitted: step.next()
        }
    }
    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        spaceAbove: 4
        label: QuizStrings.btnContinue
        onClicked: step.next()
    }
    QuizBackButton {
        width: parent.width
        onClicked: step.controller.goBack()
    }
}
