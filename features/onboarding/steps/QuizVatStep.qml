import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// Whether the business has a VAT number and, when it has, the number with its country prefix:
// the controller normalises each change and looks the number up 600 ms after the last one; the
// line under the field shows where that lookup stands. Continue stays off while the number
// belongs to another shop.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    readonly property bool hasVat: answers ? answers.hasVatNumber : false
    readonly property int status: answers ? answers.vatStatus : VatStatus.Idle

    // The flag of a VAT prefix: Greece's numbers carry "EL".
    function flagOf(code) {
        return code === "EL" ? "gr" : code.toLowerCase();
    }

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Avez-vous un **numéro de TVA** ?")
        secondLine: qsTr("Je pourrai remplir automatiquement vos informations.")
    }
    Item {
        width: 1
        height: 16
    }

    QuizToggleRow {
        objectName: "vatToggle"
        width: parent.width
        value: step.hasVat
        title: qsTr("J'ai un numéro de TVA")
        subtitle: qsTr("Numéro d'entreprise (BCE) ou TVA intracommunautaire")
        onToggled: (value) => step.controller.update({ hasVatNumber: value })
    }

    Column {
        objectName: "vatEntry"
        visible: step.hasVat
        width: parent.width
        topPadding: 12
        spacing: 10

        Item {
            width: parent.width
            height: numberField.height

            GlassDropdown {
                id: countryField
                objectName: "vatCountry"
                width: 92
                height: 46
                radius: 12
                compact: true
                menuWidth: 220
                placeholder: "Sélectionnez..."
                textStyle: (size, color, weight) => QuizLooks.qText(size, { color: color, weight: weight })
                value: step.answers ? step.answers.vatCountryCode : "BE"
                items: step.controller ? step.controller.vatFormats.map(format => ({
                    value: format.code,
                    label: format.code,
                    shortLabel: format.code,
                    code: format.code,
                    leading: chosenFlag
                })) : []
                menuRowLeading: rowFlag
                onChosen: (value) => step.controller.onVatCountryChanged(value)

                Component {
                    id: chosenFlag
                    ZvFlag {
                        width: 18
                        code: step.flagOf(step.answers ? step.answers.vatCountryCode : "BE")
                    }
                }
                Component {
                    id: rowFlag
                    ZvFlag {
                        property var entry: null
                        width: 20
                        code: entry ? step.flagOf(entry.code) : ""
                    }
                }
            }
            QuizInput {
                id: numberField
                objectName: "vatNumber"
                x: countryField.width + 8
                width: parent.width - x
                hint: step.controller ? step.controller.vatPlaceholder : ""
                value: step.answers ? step.answers.vatInput : ""
                autofocus: true
                inputAction: "done"
                keyboardType: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
                validator: RegularExpressionValidator {
                    regularExpression: /[0-9A-Za-z .]*/
                }
                trailing: step.status === VatStatus.Checking ? spinner : null
                onChanged: (text) => step.controller.onVatInput(text)

                Component {
                    id: spinner
                    ZvSpinner {
                        size: 16
                        strokeWidth: 2
                        color: "#A78BFA"
                    }
                }
            }
        }

        // Where the lookup stands; nothing while idle.
        QuizStatusPill {
            objectName: "vatChecking"
            visible: step.status === VatStatus.Checking
            kind: "loading"
            text: QuizStrings.vatChecking
        }
        QuizVatCard {
            objectName: "vatDuplicateCard"
            visible: step.status === VatStatus.Duplicate
            width: parent.width
            warning: true
            icon: "fa-solid fa-triangle-exclamation"
            name: qsTr("Ce numéro de TVA est déjà enregistré")
            address: qsTr("Entreprise : ") + (step.answers && step.answers.duplicateCompanyName ? step.answers.duplicateCompanyName : "")
        }
        QuizVatCard {
            objectName: "vatCompanyCard"
            visible: step.status === VatStatus.Valid
            width: parent.width
            name: step.answers && step.answers.viesCompanyName ? step.answers.viesCompanyName : ""
            address: step.answers && step.answers.viesAddressLine ? step.answers.viesAddressLine : ""
            badges: {
                const legal = step.answers && step.answers.legalFormText ? step.answers.legalFormText : "";
                return legal.length > 0 ? [legal, qsTr("✓ VIES")] : [qsTr("✓ VIES")];
            }
        }
        QuizStatusPill {
            objectName: "vatError"
            visible: step.status === VatStatus.Invalid || step.status === VatStatus.Error || step.status === VatStatus.BadFormat
            kind: "error"
            icon: step.status === VatStatus.Error ? "wifi_off" : "close"
            text: {
                switch (step.status) {
                case VatStatus.Invalid:
                    return qsTr("Non reconnu");
                case VatStatus.Error:
                    return qsTr("Erreur de connexion");
                case VatStatus.BadFormat:
                    return qsTr("Format invalide pour ") + (step.answers ? step.answers.vatCountryCode : "");
                }
                return "";
            }
        }
    }
    Item {
        width: 1
        height: 12
    }

    QuizHint {
        width: parent.width
        icon: ZvIcons.solid(0xF0EB)
        text: qsTr("Pas de souci si vous n'avez pas encore de numéro !")
    }

    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        label: QuizStrings.btnContinue
        enabled: !!(step.answers && !step.answers.vatDuplicate)
        onClicked: step.controller.goNext()
    }
    QuizBackButton {
        objectName: "quizBack"
        width: parent.width
        enabled: !!step.controller
        onClicked: step.controller.goBack()
    }
}
