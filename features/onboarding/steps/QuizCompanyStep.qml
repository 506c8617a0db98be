import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The company: its name, legal form, business e-mail and phone. Filled by the VAT lookup, the name
// and the legal form are locked. Errors show once Continue was pressed.
Column {
    id: step

    property QtObject controller
    property bool attempted: false
    readonly property var answers: controller ? controller.data : null
    readonly property bool lookup: answers.viesLocked
    readonly property bool hasForm: answers.selectedLegalFormId !== null && answers.selectedLegalFormId !== undefined
    readonly property var forms: controller ? controller.legalFormsForCountry : []
    readonly property string appCountry: answers.appCountryCode.length > 0 ? answers.appCountryCode : "BE"

    function next() {
        step.attempted = true;
        if (step.controller.companyValid)
            step.controller.goNext();
    }
    function formLabel(form) {
        return form.translatedName ? form.translatedName : form.name;
    }
    function chooseForm(id) {
        for (const form of step.forms) {
            if (form.id === id) {
                step.controller.update({ selectedLegalFormId: id, legalFormCode: form.code, legalFormLabel: step.formLabel(form) });
                return;
            }
        }
    }

    spacing: 14

    KeloHead {}
    QuizBubble {
        width: parent.width
        text: QuizStrings.companyBubble
    }
    QuizInput {
        objectName: "quizCompanyName"
        width: parent.width
        label: QuizStrings.labelCompany
        hint: QuizStrings.waitlistCompanyPh
        value: step.answers.companyName
        locked: step.lookup
        autofocus: !step.lookup
        focus: !step.lookup
        error: step.attempted && step.answers.companyName.trim().length === 0 ? QuizStrings.errRequired : ""
        onChanged: (text) => step.controller.update({ companyName: text })
    }
    Column {
        width: parent.width
        spacing: 0
        QuizLabel {
            width: parent.width
            text: QuizStrings.labelLegal
        }
        GlassDropdown {
            objectName: "quizLegalForm"
            width: parent.width
            height: 48
            radius: 12
            searchable: true
            searchHint: "Rechercher..."
            placeholder: QuizStrings.ddSelect
            value: step.answers.selectedLegalFormId
            locked: step.lookup && step.hasForm
            error: step.attempted && !step.hasForm
            textStyle: (size, color, weight) => QuizLooks.qText(size, { color: color, weight: weight })
            items: step.forms.map(form => ({
                value: form.id,
                label: step.formLabel(form),
                shortLabel: form.code,
                searchText: form.code + " " + step.formLabel(form)
            }))
            onChosen: (value) => step.chooseForm(value)
        }
        ZvLabel {
            objectName: "quizLegalCaption"
            visible: step.hasForm && !step.lookup
            topPadding: 6
            width: parent.width
            text: (step.answers.legalFormCode || "") + " · " + (step.answers.legalFormLabel || "")
            textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.45) })
            elide: Text.ElideRight
        }
        ZvLabel {
            objectName: "quizLegalError"
            visible: step.attempted && !step.hasForm
            topPadding: 4
            width: parent.width
            text: QuizStrings.errRequired
            textStyle: QuizLooks.qText(11.5, { color: "#FFFFFF" })
        }
    }
    Item {
        width: parent.width
        height: Math.max(email.implicitHeight, phone.implicitHeight)
        QuizInput {
            id: email
            objectName: "quizCompanyEmail"
            width: (parent.width - 12) / 2
            label: QuizStrings.labelEmailPro
            hint: QuizStrings.phEmailPro
            value: step.answers.companyEmail
            keyboardType: Qt.ImhEmailCharactersOnly
            lowerCase: true
            error: step.attempted && step.answers.companyEmail.indexOf("@") < 0 ? QuizStrings.errEmail : ""
            onChanged: (text) => step.controller.update({ companyEmail: text })
        }
        QuizInput {
            id: phone
            objectName: "quizCompanyPhone"
            anchors.right: parent.right
            width: (parent.width - 12) / 2
            label: QuizStrings.labelPhone
            hint: "+" + AuthPhone.dialOf(step.appCountry) + " …"
            value: step.answers.companyPhone
            keyboardType: Qt.ImhDialableCharactersOnly
            inputAction: "done"
            leading: Component {
                ZvFlag {
                    width: 20
                    height: 14
                    radius: 2
                    code: step.appCountry.toLowerCase()
                }
            }
            onChanged: (text) => step.controller.update({ companyPhone: text })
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
