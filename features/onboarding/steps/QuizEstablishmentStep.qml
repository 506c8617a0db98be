import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// Whether the business works from a place other than its registered office: its name and, unless
// it is at the billing address, its address. Nothing here is required.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    readonly property bool hasEstablishment: answers ? answers.hasEstablishment : false
    readonly property bool sameAddress: answers ? answers.establishmentSameAddress : false

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Avez-vous un **lieu d'exploitation** différent de votre siège social ?")
    }
    Item {
        width: 1
        height: 10
    }
    QuizHint {
        width: parent.width
        icon: "fa-solid fa-circle-info"
        text: qsTr("Un magasin, un cabinet, un atelier... Si c'est la même adresse, passez cette étape.")
    }
    Item {
        width: 1
        height: 14
    }

    QuizToggleRow {
        objectName: "establishmentToggle"
        width: parent.width
        value: step.hasEstablishment
        title: qsTr("J'ai un établissement")
        subtitle: qsTr("Boutique, cabinet, atelier, restaurant...")
        onToggled: (value) => step.controller.update({ hasEstablishment: value })
    }

    Column {
        objectName: "establishmentFields"
        visible: step.hasEstablishment
        width: parent.width
        topPadding: 14
        spacing: 12

        QuizInput {
            objectName: "establishmentName"
            width: parent.width
            label: qsTr("Nom de l'établissement")
            hint: qsTr("Ex: Café du Centre")
            autofocus: true
            value: step.answers ? step.answers.establishmentTitle : ""
            onChanged: (text) => step.controller.update({ establishmentTitle: text })
        }
        QuizToggleRow {
            objectName: "establishmentSameAddress"
            width: parent.width
            value: step.sameAddress
            title: qsTr("Identique à l'adresse de facturation")
            onToggled: (value) => step.controller.update({ establishmentSameAddress: value })
        }
        Column {
            visible: !step.sameAddress
            width: parent.width
            spacing: 12

            QuizInput {
                objectName: "establishmentStreet"
                width: parent.width
                label: QuizStrings.labelEstAddress
                hint: QuizStrings.phAddress
                value: step.answers ? step.answers.establishmentStreet : ""
                onChanged: (text) => step.controller.update({ establishmentStreet: text })
            }
            Item {
                width: parent.width
                height: Math.max(postalField.implicitHeight, cityField.implicitHeight)

                QuizInput {
                    id: postalField
                    objectName: "establishmentPostalCode"
                    width: (parent.width - 10) / 3
                    label: QuizStrings.labelPostal
                    hint: QuizStrings.phPostal
                    value: step.answers ? step.answers.establishmentPostalCode : ""
                    onChanged: (text) => step.controller.update({ establishmentPostalCode: text })
                }
                QuizInput {
                    id: cityField
                    objectName: "establishmentCity"
                    x: postalField.width + 10
                    width: parent.width - x
                    label: qsTr("Ville")
                    hint: QuizStrings.phCity
                    inputAction: "done"
                    value: step.answers ? step.answers.establishmentCity : ""
                    onChanged: (text) => step.controller.update({ establishmentCity: text })
                }
            }
        }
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
