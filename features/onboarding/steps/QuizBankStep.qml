import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The business's IBAN: the controller normalises each change and, from 15 characters on, looks
// the bank up 500 ms after the last one; the bank found shows under the field until the IBAN is
// edited again. Nothing is checked: an empty or partial IBAN may go on.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    readonly property string bankName: answers && answers.detectedBankName ? answers.detectedBankName : ""
    readonly property string bic: answers && answers.detectedBic ? answers.detectedBic : ""

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Ajoutons votre **compte bancaire**.")
    }
    Item {
        width: 1
        height: 16
    }

    QuizInfoBox {
        width: parent.width
        tint: "#60A5FA"
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: QuizLooks.boldHtml("**" + qsTr("Obligation légale") + "**" + " · " + qsTr("L'IBAN est requis pour émettre des factures. Il apparaîtra sur vos documents officiels."), "#BFDBFE")
            color: QuizLooks.white(0.6)
            font.family: "Inter"
            font.pixelSize: 13
            lineHeight: 1.35
        }
    }
    Item {
        width: 1
        height: 14
    }

    QuizInput {
        objectName: "bankIban"
        width: parent.width
        label: qsTr("IBAN")
        hint: qsTr("BE00 0000 0000 0000")
        autofocus: true
        letterSpaced: true
        inputAction: "done"
        keyboardType: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
        validator: RegularExpressionValidator {
            regularExpression: /[0-9A-Za-z ]*/
        }
        value: step.answers ? step.answers.iban : ""
        trailing: step.controller && step.controller.detectingBank ? spinner : null
        onChanged: (text) => step.controller.onIbanInput(text)
        onSubmitted: step.controller.goNext()

        Component {
            id: spinner
            ZvSpinner {
                size: 16
                strokeWidth: 2
                color: "#A78BFA"
            }
        }
    }

    // The bank the detection found.
    Item {
        objectName: "bankCard"
        visible: step.bankName.length > 0
        width: parent.width
        height: visible ? card.height + 10 : 0

        Rectangle {
            id: card
            y: 10
            width: parent.width
            height: bankRow.implicitHeight + 24
            radius: 14
            color: Qt.rgba(0.063, 0.725, 0.506, 0.06)
            border.width: 1
            border.color: Qt.rgba(0.063, 0.725, 0.506, 0.25)

            Row {
                id: bankRow
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 28
                spacing: 12

                Rectangle {
                    width: 36
                    height: 36
                    radius: 10
                    color: Qt.rgba(0.063, 0.725, 0.506, 0.15)
                    anchors.verticalCenter: parent.verticalCenter
                    ZvIcon {
                        anchors.centerIn: parent
                        icon: "fa-solid fa-building-columns"
                        size: 16
                        color: "#34D399"
                    }
                }
                Column {
                    width: parent.width - 36 - 12 - 20 - 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ZvLabel {
                        objectName: "bankName"
                        width: parent.width
                        elide: Text.ElideRight
                        text: step.bankName
                        textStyle: QuizLooks.qText(14, { weight: 600 })
                    }
                    ZvLabel {
                        objectName: "bankBic"
                        visible: step.bic.length > 0
                        width: parent.width
                        elide: Text.ElideRight
                        text: qsTr("BIC: {bankBic}").replace("{bankBic}", step.bic)
                        textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.5), letterSpacing: 0.5 })
                    }
                }
                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "done_all"
                    size: 20
                    color: "#10B981"
                }
            }
        }
    }
    Item {
        width: 1
        height: 12
    }

    QuizHint {
        width: parent.width
        icon: ZvIcons.solid(0xF04E)
        text: qsTr("Vous pouvez ajouter l'IBAN plus tard.")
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
