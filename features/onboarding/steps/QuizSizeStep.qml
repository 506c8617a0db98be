import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// How many people work in the business: the four headcount choices, two per row.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null

    // The icons of the four choices, smallest team first.
    readonly property var icons: ["fa-solid fa-user", "fa-solid fa-user-group", "fa-solid fa-people-group", "fa-solid fa-building"]

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Combien de personnes dans votre **équipe** ?")
    }
    Item {
        width: 1
        height: 16
    }

    QuizOptsGrid {
        objectName: "sizeCards"
        width: parent.width
        columns: 2

        Repeater {
            model: step.controller ? step.controller.teamSizes : []
            delegate: QuizOptCard {
                required property var modelData
                required property int index
                objectName: "sizeCard_" + modelData.value
                // The labels stay in French whatever the language.
                title: modelData.label
                icon: step.icons[Math.min(index, step.icons.length - 1)]
                selected: step.answers !== null && step.answers.teamSizeId === modelData.value
                onTapped: step.controller.update({ teamSizeId: modelData.value, teamSizeLabel: modelData.label })
            }
        }
    }

    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        label: QuizStrings.btnContinue
        enabled: !!(step.answers && step.answers.teamSizeId)
        onClicked: step.controller.goNext()
    }
    QuizBackButton {
        objectName: "quizBack"
        width: parent.width
        enabled: !!step.controller
        onClicked: step.controller.goBack()
    }
}
