import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The registered office: street, postal code and city, and the country. What the VAT lookup filled
// in is locked; an empty field stays editable. Errors show once Continue was pressed.
Column {
    id: step

    property QtObject controller
    property bool attempted: false
    readonly property var answers: controller ? controller.data : null
    readonly property bool lookup: answers.viesLocked
    readonly property bool hasCountry: answers.companyCountryId !== null && answers.companyCountryId !== undefined

    function next() {
        step.attempted = true;
        if (step.controller.addressValid)
            step.controller.goNext();
    }
    function required(text) {
        return step.attempted && text.trim().length === 0 ? QuizStrings.errRequired : "";
    }
    function chooseCountry(id) {
        for (const country of step.controller.countries) {
            if (country.id === id) {
                step.controller.update({ companyCountryId: id, companyCountryName: country.name });
                return;
            }
        }
    }

    spacing: 14

    KeloHead {}
    QuizBubble {
        width: parent.width
        text: QuizStrings.addressBubble
    }
    QuizInput {
        objectName: "quizStreet"
        width: parent.width
        label: QuizStrings.labelAddress
        hint: QuizStrings.phAddress
        value: step.answers.companyStreet
        locked: step.lookup && step.answers.companyStreet.length > 0
        autofocus: true
        focus: true
        error: step.required(step.answers.companyStreet)
        onChanged: (text) => step.controller.update({ companyStreet: text })
    }
    Item {
        width: parent.width
        height: Math.max(postal.implicitHeight, city.implicitHeight)
        QuizInput {
            id: postal
            objectName: "quizPostal"
            width: (parent.width - 8) / 3
            label: QuizStrings.labelPostal
            hint: QuizStrings.phPostal
            value: step.answers.companyPostalCode
            locked: step.lookup && step.answers.companyPostalCode.length > 0
            onChanged: (text) => step.controller.update({ companyPostalCode: text })
        }
        QuizInput {
            id: city
            objectName: "quizCity"
            anchors.right: parent.right
            width: (parent.width - 8) * 2 / 3
            label: QuizStrings.labelCity
            hint: QuizStrings.phCity
            value: step.answers.companyCity
            locked: step.lookup && step.answers.companyCity.length > 0
            inputAction: "done"
            error: step.required(step.answers.companyCity)
            onChanged: (text) => step.controller.update({ companyCity: text })
            onSubmitted: step.next()
        }
    }
    Column {
        width: parent.width
        QuizLabel {
            width: parent.width
            text: QuizStrings.labelCountry
        }
        GlassDropdown {
            objectName: "quizCountry"
            width: parent.width
            height: 48
            radius: 12
            searchable: true
            searchHint: "Rechercher..."
            placeholder: QuizStrings.waitlistCountryPh
            value: step.answers.companyCountryId
            locked: step.lookup && step.hasCountry
            error: step.attempted && !step.hasCountry
            textStyle: (size, color, weight) => QuizLooks.qText(size, { color: color, weight: weight })
            items: step.controller.countries.map(country => ({
                value: country.id,
                label: country.name,
                searchText: country.code,
                code: country.code,
                leading: chosenFlag
            }))
            menuRowLeading: rowFlag
            onChosen: (value) => step.chooseCountry(value)

            Component {
                id: chosenFlag
                ZvFlag {
                    width: 16
                    height: 12
                    radius: 2
                    code: {
                        for (const country of step.controller.countries) {
                            if (country.id === step.answers.companyCountryId)
                                return country.code.toLowerCase();
                        }
                        return "";
                    }
                }
            }
            Component {
                id: rowFlag
                ZvFlag {
                    property var entry: null
                    width: 16
                    height: 12
                    radius: 2
                    code: entry ? entry.code.toLowerCase() : ""
                }
            }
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
