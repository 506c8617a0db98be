import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The VAT regime, chosen from the expected yearly turnover: one card per regime, two per row.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    readonly property var regimes: controller ? controller.vatRegimes : []

    // The first regime is marked green with a euro, the last violet with a rising trend, any between sky blue.
    function accentOf(index) {
        if (index === 0)
            return "#10B981";
        return index === regimes.length - 1 ? "#7C3AED" : "#38BDF8";
    }
    function iconOf(index) {
        if (index === 0)
            return "fa-solid fa-euro-sign";
        return index === regimes.length - 1 ? "fa-solid fa-arrow-trend-up" : "fa-solid fa-list-ul";
    }

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Quel est votre **chiffre d'affaires annuel** estimé ?")
    }
    Item {
        width: 1
        height: 10
    }
    QuizHint {
        width: parent.width
        icon: "fa-solid fa-circle-info"
        text: qsTr("Cela détermine votre régime de TVA.")
    }
    Item {
        width: 1
        height: 14
    }

    QuizOptsGrid {
        objectName: "regimeCards"
        width: parent.width
        columns: 2

        Repeater {
            model: step.regimes
            delegate: QuizOptCard {
                required property var modelData
                required property int index
                readonly property color accent: step.accentOf(index)
                objectName: "regimeCard_" + modelData.value
                title: modelData.label
                subtitle: modelData.description
                icon: step.iconOf(index)
                iconColor: accent
                tileColor: Qt.rgba(accent.r, accent.g, accent.b, 26 / 255)
                selected: step.answers !== null && step.answers.regimeSlug === modelData.value
                onTapped: step.controller.update({ regimeSlug: modelData.value, regimeLabel: modelData.label })
            }
        }
    }

    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        label: QuizStrings.btnContinue
        enabled: !!(step.answers && step.answers.regimeSlug)
        onClicked: step.controller.goNext()
    }
    QuizBackButton {
        objectName: "quizBack"
        width: parent.width
        enabled: !!step.controller
        onClicked: step.controller.goBack()
    }
}
