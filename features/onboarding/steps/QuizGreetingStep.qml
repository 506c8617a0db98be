import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The greeting that opens the company part of the questionnaire: the assistant, a welcome with
// the first name, what comes next and three pills naming it, then Continue and Back. It writes
// nothing.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    readonly property string firstName: answers ? answers.firstName.trim() : ""

    spacing: 0

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        bottomPadding: 16

        KeloAvatar {
            size: 64
            radius: 18
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "👋"
            font.pixelSize: 30
            textFormat: Text.PlainText
        }
    }

    Text {
        objectName: "greetingTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        // The first name is the user's own text: boldHtml escapes it before colouring it.
        text: QuizLooks.boldHtml(qsTr("Bienvenue") + (step.firstName.length > 0 ? " **" + step.firstName + "**" : "") + " !", "#A78BFA")
        textFormat: Text.StyledText
        color: "white"
        font.family: "Inter"
        font.pixelSize: 26
        font.weight: Font.Bold
        bottomPadding: 10
    }

    Text {
        objectName: "greetingSub"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 380)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: QuizLooks.boldHtml(qsTr("Nous allons maintenant paramétrer ") + "**" + qsTr("votre entreprise") + "**" + qsTr(". Cela ne prendra que quelques minutes."), "#FFFFFF")
        textFormat: Text.StyledText
        color: QuizLooks.white(0.65)
        font.family: "Inter"
        font.pixelSize: 14
        lineHeight: 1.45
        bottomPadding: 20
    }

    // The pills, centred while they fit on one line, wrapping under each other when narrow.
    Item {
        width: parent.width
        height: pills.implicitHeight

        Flow {
            id: pills
            readonly property real naturalWidth: companyPill.implicitWidth + sectorPill.implicitWidth + bankPill.implicitWidth + 2 * spacing
            x: Math.max(0, (parent.width - width) / 2)
            width: Math.min(parent.width, naturalWidth)
            spacing: 8

            QuizGreetingPill {
                id: companyPill
                icon: "fa-solid fa-building"
                text: qsTr("Infos entreprise")
                accent: "#A78BFA"
            }
            QuizGreetingPill {
                id: sectorPill
                icon: "fa-solid fa-chart-pie"
                text: qsTr("Secteur d'activité")
                accent: "#38BDF8"
            }
            QuizGreetingPill {
                id: bankPill
                icon: "fa-solid fa-building-columns"
                text: qsTr("Coordonnées bancaires")
                accent: "#34D399"
            }
        }
    }

    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        spaceAbove: 24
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
