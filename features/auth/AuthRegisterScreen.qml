import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth

// The sign-up page: names, country, mobile number, e-mail, password twice and the terms, then
// the social buttons, the way back to sign-in and the language pills, on the signed-out layout
// with its cover. Every outcome leaves through action(name, data); the state decides which.
ZvAuthScaffold {
    id: screen

    signal action(string name, var data)

    readonly property alias state: registerState
    readonly property alias termsDialog: terms

    coverImage: "assets/brand/auth_cover.jpg"
    showCover: true
    coverKicker: AuthStrings.brandingKicker
    coverTitle: AuthStrings.brandingHeadline
    coverSubtitle: AuthStrings.brandingCoverSub
    coverChips: AuthStrings.brandingChips
    maxWidth: 448
    cardPadding: 32
    corner: Component {
        AuthSupportFab {}
    }

    AuthRegisterState {
        id: registerState
        objectName: "authRegisterState"
        context: AppServices.pageContext
        language: AuthLocale.value
        onAction: (name, data) => screen.action(name, data)
    }

    AuthTermsDialog {
        id: terms
        objectName: "authRegisterTerms"
        onAnswered: (accepted) => {
            if (accepted)
                registerState.acceptTerms();
        }
    }

    FocusScope {
        id: form
        objectName: "authRegisterForm"
        implicitHeight: fields.implicitHeight
        height: implicitHeight

        // The error stored under a field's key, or nothing.
        function errorOf(key) {
            const text = registerState.fieldErrors[key];
            return text === undefined ? "" : text;
        }

        Column {
            id: fields
            width: form.width

            AuthCardHeader {
                width: parent.width
                title: AuthStrings.signUp
                subtitle: AuthStrings.registerSubtitle
                bottomSpacing: 24
            }

            Item {
                width: parent.width
                height: Math.max(firstNameField.implicitHeight, lastNameField.implicitHeight)

                ZvAuthTextField {
                    id: firstNameField
                    objectName: "authRegisterFirstName"
                    width: (parent.width - 12) / 2
                    hint: AuthStrings.firstName
                    textInputAction: "next"
                    autofocus: true
                    focus: true
                    errorText: form.errorOf("firstname")
                    text: registerState.firstName
                    onTextChanged: registerState.firstName = text
                }
                ZvAuthTextField {
                    id: lastNameField
                    objectName: "authRegisterLastName"
                    anchors.right: parent.right
                    width: (parent.width - 12) / 2
                    hint: QuizStrings.recapName
                    textInputAction: "next"
                    errorText: form.errorOf("lastname")
                    text: registerState.lastName
                    onTextChanged: registerState.lastName = text
                }
            }
            Item {
                width: 1
                height: 16
            }

            ZvLabel {
                width: parent.width
                bottomPadding: 8
                text: AuthStrings.country
                textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.9), 0, 0, Font.Medium)
            }
            GlassDropdown {
                id: countryField
                objectName: "authRegisterCountry"
                width: parent.width
                height: 46
                radius: 8
                searchable: true
                searchHint: "Rechercher..."
                placeholder: "Sélectionnez un pays"
                value: registerState.countryId
                items: registerState.countries.map(country => ({
                    value: country.id,
                    label: country.name,
                    searchText: country.code,
                    code: country.code,
                    leading: chosenFlag
                }))
                menuRowLeading: rowFlag
                onChosen: (value) => registerState.chooseCountry(value)

                // The closed field shows the chosen country's flag; the menu each row's own.
                Component {
                    id: chosenFlag
                    ZvFlag {
                        width: 20
                        code: registerState.countryCode.toLowerCase()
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
            Item {
                width: 1
                height: 16
            }

            AuthPhoneField {
                id: phoneField
                objectName: "authRegisterPhone"
                width: parent.width
                countryCode: registerState.countryCode
                label: QuizStrings.labelPhone
                fieldHeight: 46
                radius: 8
                textInputAction: "next"
                errorText: form.errorOf("phone")
                text: registerState.phone
                onTextChanged: registerState.phone = text
            }
            Item {
                width: 1
                height: 16
            }

            ZvAuthTextField {
                id: emailField
                objectName: "authRegisterEmail"
                width: parent.width
                label: AuthStrings.email
                hint: AuthStrings.enterYourEmail
                keyboardType: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                textInputAction: "next"
                errorText: form.errorOf("email")
                text: registerState.email
                onTextChanged: registerState.email = text
            }
            Item {
                width: 1
                height: 16
            }
            ZvAuthTextField {
                id: passwordField
                objectName: "authRegisterPassword"
                width: parent.width
                label: AuthStrings.password
                hint: AuthStrings.password
                password: true
                showToggle: true
                textInputAction: "next"
                errorText: form.errorOf("password")
                text: registerState.password
                onTextChanged: registerState.password = text
            }
            Item {
                width: 1
                height: 16
            }
            ZvAuthTextField {
                id: confirmationField
                objectName: "authRegisterConfirmation"
                width: parent.width
                hint: QuizStrings.phConfirm
                password: true
                showToggle: false
                textInputAction: "done"
                errorText: form.errorOf("password_confirmation")
                text: registerState.confirmation
                onTextChanged: registerState.confirmation = text
                onSubmitted: registerState.submit()
            }
            Item {
                width: 1
                height: 20
            }

            // The box flips on its own; in the line beside it only the link does something.
            Item {
                width: parent.width
                height: Math.max(termsBox.height, termsLabel.implicitHeight)

                AuthCheckbox {
                    id: termsBox
                    objectName: "authRegisterTermsBox"
                    y: Math.max(0, Math.min(2, (parent.height - height) / 2))
                    width: 16
                    height: 16
                    value: registerState.accepted
                    boxSize: 16
                    accent: "#FF7C3AED"
                    error: registerState.termsError
                    onToggled: (value) => registerState.accepted = value
                }
                CgvLabel {
                    id: termsLabel
                    objectName: "authRegisterTermsLabel"
                    x: termsBox.width + 12
                    width: parent.width - x
                    onLinkTapped: terms.open()
                }
            }
            Item {
                width: 1
                height: 24
            }

            ZvAuthButton {
                objectName: "authRegisterSubmit"
                width: parent.width
                label: AuthStrings.signUp
                loading: registerState.acting
                onClicked: registerState.submit()
            }
            ZvLabel {
                objectName: "authRegisterMessage"
                visible: registerState.formMessage.length > 0
                width: parent.width
                topPadding: 12
                horizontalAlignment: Text.AlignHCenter
                text: registerState.formMessage
                wrapMode: Text.Wrap
                textStyle: ZvText.poppins(12, "#FFF87171")
            }
            Item {
                width: 1
                height: 22
            }
            AuthOrDivider {
                width: parent.width
            }
            Item {
                width: 1
                height: 22
            }
            AuthSocialButtons {
                width: parent.width
            }
            AuthCardFooter {
                width: parent.width
                lines: [{ prefix: AuthStrings.alreadyHaveAccount, link: AuthStrings.logIn }]
                onLinkClicked: registerState.goLogin()
            }
            Item {
                width: 1
                height: 24
            }
            AuthLanguagePills {
                objectName: "authRegisterLanguages"
                width: parent.width
                codes: ["en", "fr", "de", "nl"]
            }
        }
    }
}
