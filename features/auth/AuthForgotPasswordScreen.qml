import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth

// The forgotten-password page: the account's e-mail and a button that asks the backend to send a
// reset link, the confirmation once it is sent, and the ways back to sign-in and to sign-up, on
// the signed-out layout with its cover. Its links leave through action(name, data).
ZvAuthScaffold {
    id: screen

    signal action(string name, var data)

    readonly property alias state: forgotState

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
            title: AuthStrings.forgotPassword
            subtitle: AuthStrings.resetPasswordInfo
        }
    }
    corner: Component {
        AuthSupportFab {}
    }

    AuthForgotPasswordState {
        id: forgotState
        objectName: "authForgotState"
        context: AppServices.pageContext
        onAction: (name, data) => screen.action(name, data)
    }

    FocusScope {
        id: form
        objectName: "authForgotForm"
        implicitHeight: fields.implicitHeight
        height: implicitHeight

        Column {
            id: fields
            width: form.width

            AuthFlash {
                objectName: "authForgotSent"
                visible: forgotState.successMessage.length > 0
                width: parent.width
                message: forgotState.successMessage
                icon: "fa-solid fa-circle-check"
            }

            ZvAuthTextField {
                id: emailField
                objectName: "authForgotEmail"
                width: parent.width
                label: AuthStrings.email
                hint: AuthStrings.enterYourEmail
                icon: "fa-regular fa-envelope"
                keyboardType: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                textInputAction: "done"
                autofocus: true
                focus: true
                errorText: forgotState.error
                text: forgotState.email
                onTextChanged: forgotState.email = text
                onSubmitted: forgotState.submit()
            }
            Item {
                width: 1
                height: 24
            }
            ZvAuthButton {
                objectName: "authForgotSubmit"
                width: parent.width
                label: forgotState.busy ? AuthStrings.sending : AuthStrings.sendResetLink
                loading: forgotState.busy
                onClicked: forgotState.submit()
            }
            AuthCardFooter {
                width: parent.width
                lines: [
                    { prefix: AuthStrings.rememberYourPassword, link: AuthStrings.logIn },
                    { prefix: AuthStrings.noAccountYet, link: AuthStrings.signUp }
                ]
                // The first line goes back to the sign-in, the second to the registration.
                onLinkClicked: (index) => index === 0 ? forgotState.goLogin() : forgotState.goRegister()
            }
        }
    }
}
