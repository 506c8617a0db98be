import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// Whether the business has a website and, when it has, its address (kept as typed, unchecked).
// Answering no hides the address but keeps it; the submission sends none then.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    // null while the question is unanswered.
    readonly property var hasWebsite: answers ? answers.hasWebsite : null
    readonly property bool answered: hasWebsite === true || hasWebsite === false

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Avez-vous un **site web** pour votre activité ?")
    }
    Item {
        width: 1
        height: 16
    }

    QuizOptsGrid {
        width: parent.width
        columns: 2

        QuizOptCard {
            objectName: "websiteYes"
            title: qsTr("Oui, j'ai un site web")
            icon: "fa-solid fa-globe"
            selected: step.hasWebsite === true
            onTapped: step.controller.update({ hasWebsite: true })
        }
        QuizOptCard {
            objectName: "websiteNo"
            title: qsTr("Non, pas encore")
            icon: "fa-regular fa-face-meh"
            iconColor: "#94A3B8"
            tileColor: Qt.rgba(0.58, 0.64, 0.72, 0.1)
            selected: step.hasWebsite === false
            onTapped: step.controller.update({ hasWebsite: false })
        }
    }

    Column {
        objectName: "websiteAddress"
        visible: step.hasWebsite === true
        width: parent.width
        topPadding: 14
        spacing: 8

        QuizHint {
            width: parent.width
            icon: "fa-solid fa-link"
            text: qsTr("Entrez l'adresse de votre site")
        }
        QuizInput {
            objectName: "websiteUrl"
            width: parent.width
            hint: qsTr("www.mon-entreprise.be")
            keyboardType: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            autofocus: true
            inputAction: "done"
            value: step.answers ? step.answers.websiteUrl : ""
            onChanged: (text) => step.controller.update({ websiteUrl: text })
            onSubmitted: step.controller.goNext()
        }
    }

    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        label: QuizStrings.btnContinue
        enabled: step.answered
        onClicked: step.controller.goNext()
    }
    QuizBackButton {
        objectName: "quizBack"
        width: parent.width
        enabled: !!step.controller
        onClicked: step.controller.goBack()
    }
}
