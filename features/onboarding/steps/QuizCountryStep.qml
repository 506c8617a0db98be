import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The country the business works in. With Belgium alone open, a note says so; with several, one
// card per open country. The switch below opens the waiting-list form for another country in place
// of Continue: its button only says that the web front end handles it and opens it there.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    readonly property bool onlyBelgium: controller ? controller.onlyBelgium : true
    readonly property bool waitlist: answers ? answers.waitlistMode : false

    // The countries that are not open yet, for the waiting list: not app-enabled and not among the open ones.
    function waitlistCountries() {
        if (!controller)
            return [];
        const open = controller.appCountries.map(country => country.id);
        return controller.countries.filter(country => !country.appEnabled && open.indexOf(country.id) < 0);
    }

    function joinWaitlist() {
        ZvToasts.show(qsTr("Disponible sur le web pour l'instant"), ZvToasts.Info);
        AuthWeb.openWebPath(AppServices.pageContext, "/registration/quiz");
    }

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Dans quel **pays** se situe votre entreprise ?")
    }
    Item {
        width: 1
        height: 16
    }

    QuizInfoBox {
        objectName: "countryBelgiumOnly"
        visible: step.onlyBelgium
        width: parent.width
        leading: Component {
            ZvFlag {
                width: 22
                code: "be"
            }
        }
        Column {
            width: parent.width
            spacing: 4
            ZvLabel {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Orvantis est actuellement disponible en Belgique")
                textStyle: QuizLooks.qText(13.5, { weight: 700 })
            }
            ZvLabel {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("La France, le Luxembourg et d'autres pays seront disponibles prochainement (2027).")
                textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.5), height: 1.4 })
            }
        }
    }

    Column {
        visible: !step.onlyBelgium
        width: parent.width
        spacing: 10

        QuizOptsGrid {
            objectName: "countryCards"
            width: parent.width
            columns: 2

            Repeater {
                model: step.controller ? step.controller.appCountries : []
                delegate: QuizOptCard {
                    required property var modelData
                    objectName: "countryCard_" + modelData.code
                    title: modelData.name
                    selected: step.answers !== null && step.answers.appCountryId === modelData.id
                    leading: Component {
                        ZvFlag {
                            width: 24
                            code: modelData.code.toLowerCase()
                        }
                    }
                    onTapped: step.controller.selectAppCountry(modelData.id)
                }
            }
        }
        QuizHint {
            width: parent.width
            icon: "fa-solid fa-location-dot"
            text: qsTr("Pays détecté automatiquement, modifiez-le si besoin.")
        }
    }
    Item {
        width: 1
        height: 12
    }

    QuizToggleRow {
        objectName: "countryWaitlistToggle"
        width: parent.width
        value: step.waitlist
        title: step.onlyBelgium ? qsTr("Mon entreprise n'est pas en Belgique") : qsTr("Mon entreprise est dans un autre pays")
        subtitle: qsTr("Être notifié quand mon pays sera disponible")
        onToggled: (value) => step.controller.update({ waitlistMode: value })
    }

    QuizNextButton {
        objectName: "quizContinue"
        visible: !step.waitlist
        width: parent.width
        label: step.onlyBelgium ? qsTr("Continuer avec la Belgique") : QuizStrings.btnContinue
        flag: step.onlyBelgium ? belgianFlag : null
        enabled: !!(!step.waitlist && step.answers && step.answers.appCountryId !== null && step.answers.appCountryId !== undefined)
        onClicked: step.controller.goNext()

        Component {
            id: belgianFlag
            ZvFlag {
                width: 18
                code: "be"
            }
        }
    }

    // The waiting-list form: nothing of it is sent, the button sends the user to the web front end.
    Column {
        objectName: "countryWaitlistForm"
        visible: step.waitlist
        width: parent.width
        topPadding: 14
        spacing: 12

        GlassDropdown {
            objectName: "waitlistCountry"
            width: parent.width
            height: 46
            radius: 12
            searchable: true
            searchHint: "Rechercher..."
            placeholder: QuizStrings.waitlistCountryPh
            textStyle: (size, color, weight) => QuizLooks.qText(size, { color: color, weight: weight })
            value: step.answers ? step.answers.waitlistCountryId : null
            items: step.waitlistCountries().map(country => ({
                value: country.id,
                label: country.name,
                searchText: country.code,
                code: country.code,
                leading: chosenFlag
            }))
            menuRowLeading: rowFlag
            onChosen: (value) => step.controller.update({ waitlistCountryId: value })

            Component {
                id: chosenFlag
                ZvFlag {
                    width: 20
                    code: {
                        const list = step.waitlistCountries();
                        const id = step.answers ? step.answers.waitlistCountryId : null;
                        for (let i = 0; i < list.length; ++i) {
                            if (list[i].id === id)
                                return list[i].code.toLowerCase();
                        }
                        return "";
                    }
                }
            }
            Component {
                id: rowFlag
                ZvFlag {
                    property var entry: null
                    width: 20
                    code: entry ? entry.code.toLowerCase() : ""
                }
            }
        }
        QuizInput {
            objectName: "waitlistEmail"
            width: parent.width
            label: QuizStrings.waitlistEmail
            hint: QuizStrings.phEmail
            keyboardType: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            lowerCase: true
            value: step.answers ? (step.answers.waitlistContactEmail.length > 0 ? step.answers.waitlistContactEmail : step.answers.contactEmail) : ""
            onChanged: (text) => step.controller.update({ waitlistContactEmail: text })
        }
        QuizInput {
            objectName: "waitlistCompany"
            width: parent.width
            label: QuizStrings.waitlistCompany
            hint: QuizStrings.waitlistCompanyPh
            inputAction: "done"
            value: step.answers ? step.answers.waitlistCompanyName : ""
            onChanged: (text) => step.controller.update({ waitlistCompanyName: text })
        }
        QuizNextButton {
            objectName: "waitlistJoin"
            width: parent.width
            spaceAbove: 4
            compact: false
            label: qsTr("M'inscrire sur la liste d'attente")
            icon: "fa-regular fa-bell"
            iconFirst: true
            gradient: ZvGradients.linear(["#F59E0B", "#D97706"])
            onClicked: step.joinWaitlist()
        }
    }

    QuizBackButton {
        objectName: "quizBack"
        width: parent.width
        enabled: !!step.controller
        onClicked: step.controller.goBack()
    }
}
