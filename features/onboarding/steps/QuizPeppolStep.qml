import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// Whether the business wants Peppol e-invoicing (asked only when it has a VAT number).
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Souhaitez-vous activer la **facturation électronique Peppol** ?")
    }
    Item {
        width: 1
        height: 10
    }
    QuizHint {
        width: parent.width
        icon: "fa-solid fa-circle-info"
        text: qsTr("Peppol permet d'envoyer et recevoir des factures électroniques conformes aux normes européennes.")
    }
    Item {
        width: 1
        height: 14
    }
    QuizToggleRow {
        objectName: "peppolToggle"
        width: parent.width
        value: step.answers ? step.answers.peppolWanted : false
        title: QuizStrings.peppolToggle
        subtitle: qsTr("Facturation électronique via le réseau Peppol")
        onToggled: (value) => step.controller.update({ peppolWanted: value })
    }
    Item {
        width: 1
        height: 12
    }
    QuizHint {
        width: parent.width
        icon: "fa-regular fa-clock"
        text: qsTr("Vous pourrez l'activer plus tard dans les paramètres.")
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
