import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// How many sales and purchase invoices the business handles a month: two digit-only fields,
// each stored as a number (none while empty, sent as 0).
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null

    // The stored count as the field shows it: empty for none.
    function shown(count) {
        return count === null || count === undefined ? "" : String(count);
    }
    function stored(text) {
        return text.length > 0 ? parseInt(text, 10) : null;
    }

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Combien de **factures** traitez-vous chaque mois ?")
    }
    Item {
        width: 1
        height: 16
    }

    QuizInput {
        id: salesField
        objectName: "volumeSales"
        width: parent.width
        label: qsTr("Factures de vente à vos clients (par mois)")
        hint: qsTr("ex : 10")
        autofocus: true
        keyboardType: Qt.ImhDigitsOnly
        inputAction: "next"
        maximumLength: 9
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]*/
        }
        value: step.answers ? step.shown(step.answers.salesPerMonth) : ""
        onChanged: (text) => step.controller.update({ salesPerMonth: step.stored(text) })
        onSubmitted: purchasesField.focusInput()
    }
    Item {
        width: 1
        height: 12
    }
    QuizInput {
        id: purchasesField
        objectName: "volumePurchases"
        width: parent.width
        label: qsTr("Factures d'achat / fournisseurs reçues (par mois)")
        hint: qsTr("ex : 20")
        keyboardType: Qt.ImhDigitsOnly
        inputAction: "done"
        maximumLength: 9
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]*/
        }
        value: step.answers ? step.shown(step.answers.purchasesPerMonth) : ""
        onChanged: (text) => step.controller.update({ purchasesPerMonth: step.stored(text) })
        onSubmitted: step.controller.goNext()
    }
    Item {
        width: 1
        height: 12
    }
    QuizHint {
        width: parent.width
        icon: "fa-solid fa-circle-info"
        text: qsTr("Une estimation suffit : nous préparons votre espace en conséquence.")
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
