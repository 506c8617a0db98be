import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The specialty within the chosen sector: one card per sub-category, in a list that scrolls
// inside at most 45 % of the window's height so the buttons stay in place below it.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    readonly property var categories: controller ? controller.subCategories : []

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Et plus précisément, quelle **spécialité** ?")
    }
    Item {
        width: 1
        height: 16
    }

    Flickable {
        id: list
        objectName: "subSectorList"
        readonly property real maxHeight: (step.Window.height > 0 ? step.Window.height : 800) * 0.45
        width: parent.width
        height: Math.min(cards.implicitHeight, maxHeight)
        contentHeight: cards.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: cards
            width: list.width
            spacing: 8

            Repeater {
                model: step.categories
                delegate: QuizOptCard {
                    required property var modelData
                    objectName: "subSectorCard_" + modelData.id
                    width: cards.width
                    title: modelData.name
                    icon: QuizLooks.categoryIcon(modelData.iconClass, modelData.icon, "fa-solid fa-tag")
                    selected: step.answers !== null && step.answers.subSectorId === modelData.id
                    onTapped: step.controller.update({ subSectorId: modelData.id, subSectorName: modelData.name })
                    // A card reached with the keyboard scrolls into view.
                    onActiveFocusChanged: {
                        if (activeFocus) {
                            if (y < list.contentY)
                                list.contentY = y;
                            else if (y + height > list.contentY + list.height)
                                list.contentY = y + height - list.height;
                        }
                    }
                }
            }
        }
    }

    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        label: QuizStrings.btnContinue
        enabled: !!(step.answers && step.answers.subSectorId !== null && step.answers.subSectorId !== undefined)
        onClicked: step.controller.goNext()
    }
    QuizBackButton {
        objectName: "quizBack"
        width: parent.width
        enabled: !!step.controller
        onClicked: step.controller.goBack()
    }
}
