import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth

// The page of the e-mailed reset link: the account's e-mail (given by the link when it carries
// one) and the new password twice, sent with the link's token. A reset the backend accepts leaves
// through action("done"); the footer link through action("back").
ZvAuthScaffold {
    id: screen

    property string token
    property string email

    signal action(string name, var data)

    readonly property alias state: resetState

    coverImage: "assets/brand/auth_cover.jpg"
    showCover: true
    coverKicker: AuthStrings.brandingKicker
    coverTitle: AuthStrings.brandingHeadline
    coverSubtitle: AuthStrings.brandingCoverSub
    coverChips: AuthStrings.brandingChips
    maxWidth: 448
    cardPadding: 32
    header: Component {
        AuthOutsideHeader {
            title: AuthStrings.resetPassword
            subtitle: AuthStrings.defineNewSecurePassword
        }
    }
    corner: Component {
        AuthSupportFab {}
    }

    AuthResetPasswordState {
        id: resetState
        objectName: "authResetState"
        context: AppServices.pageContext
        token: screen.token
        email: screen.email
        onAction: (name, data) => screen.action(name, data)
    }

    FocusScope {
        id: form
        objectName: "authResetForm"
        implicitHeight: fields.implicitHeight
        height: implicitHeight

        Column {
            id: fields
            width: form.width

            ZvLabel {
                objectName: "authResetError"
                visible: resetState.error.length > 0
                width: parent.width
                bottomPadding: 16
                text: resetState.error
                wrapMode: Text.Wrap
                textStyle: ZvText.poppins(14, "#FFF87171")
            }

            ZvAuthTextField {
                id: emailField
                objectName: "authResetEmail"
                width: parent.width
                label: AuthStrings.email
                hint: AuthStrings.enterYourEmail
                icon: "fa-regular fa-envelope"
                keyboardType: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                textInputAction: "next"
                errorText: resetState.emailError
                text: resetState.email
                onTextChanged: resetState.email = text
            }
            Item {
                width: 1
                height: 16
            }
            ZvAuthTextField {
                id: passwordField
                objectName: "authResetPassword"
                width: parent.width
                label: AuthStrings.newPassword
                hint: "••••••••"
                icon: "fa-solid fa-lock"
                password: true
                showToggle: true
                textInputAction: "next"
                errorText: resetState.passwordError
                text: resetState.password
                onTextChanged: resetState.password = text
            }
            Item {
                width: 1
                height: 16
            }
            ZvAuthTextField {
                id: confirmationField
                objectName: "authResetConfirmation"
                width: parent.width
                label: AuthStrings.confirmPassword
                hint: "••••••••"
                icon: "fa-solid fa-check"
                password: true
                textInputAction: "done"
                errorText: resetState.confirmationError
                text: resetState.confirmation
                onTextChanged: resetState.confirmation = text
                onSubmitted: resetState.submit()
            }
            Item {
                width: 1
                height: 24
            }
            ZvAuthButton {
                objectName: "authResetSubmit"
                width: parent.width
                label: resetState.acting ? AuthStrings.updating : AuthStrings.updatePassword
                loading: resetState.acting
                onClicked: resetState.submit()
            }
            AuthCardFooter {
                width: parent.width
                lines: [{ prefix: AuthStrings.rememberYourPassword, link: AuthStrings.logIn }]
                onLinkClicked: resetState.goBack()
            }
        }
    }

    // The link's e-mail fills the field, so the new password is what is left to type.
    Component.onCompleted: {
        if (screen.email.length > 0)
            passwordField.focusInput()
        else
            emailField.focusInput()
    }
}
