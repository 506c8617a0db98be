import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The e-mail (lower case), the optional phone behind a Belgian flag, and the password twice.
// Errors show once Continue was pressed.
Column {
    id: step

    property QtObject controller
    property bool attempted: false
    readonly property var answers: controller ? controller.data : null

    function next() {
        step.attempted = true;
        if (step.controller.contactValid)
            step.controller.goNext();
    }

    spacing: 14

    KeloHead {}
    QuizBubble {
        width: parent.width
        text: QuizStrings.contactBubble
    }
    QuizInput {
        objectName: "quizEmail"
        width: parent.width
        label: QuizStrings.waitlistEmail
        hint: QuizStrings.phEmail
        value: step.answers.contactEmail
        error: step.attempted && step.answers.contactEmail.indexOf("@") < 0 ? QuizStrings.errEmail : ""
        keyboardType: Qt.ImhEmailCharactersOnly
        lowerCase: true
        autofocus: true
        focus: true
        onChanged: (text) => step.controller.update({ contactEmail: text })
    }
    QuizInput {
        objectName: "quizPhone"
        width: parent.width
        label: QuizStrings.labelPhone
        hint: "+32 …"
        value: step.answers.contactPhone
        keyboardType: Qt.ImhDialableCharactersOnly
        leading: Component {
            ZvFlag {
                width: 20
                height: 14
                radius: 2
                code: "be"
            }
        }
        onChanged: (text) => step.controller.update({ contactPhone: text })
    }
    Item {
        width: parent.width
        height: Math.max(password.implicitHeight, confirmation.implicitHeight)
        QuizInput {
            id: password
            objectName: "quizPassword"
            width: (parent.width - 12) / 2
            label: QuizStrings.labelPassword
            hint: QuizStrings.phPassword
            password: true
            value: step.answers.password
            error: step.attempted && step.answers.password.length < 8 ? QuizStrings.errPassword : ""
            onChanged: (text) => step.controller.update({ password: text })
        }
        QuizInput {
            id: confirmation
            objectName: "quizConfirm"
            anchors.right: parent.right
            width: (parent.width - 12) / 2
            label: QuizStrings.labelConfirm
            hint: QuizStrings.phConfirm
            password: true
            inputAction: "done"
            value: step.answers.passwordConfirmation
            error: step.attempted && step.answers.passwordConfirmation !== step.answers.password ? QuizStrings.errConfirm : ""
            onChanged: (text) => step.controller.update({ passwordConfirmation: text })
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
