import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth

// The sign-in page: e-mail and password, remember-me, the forgotten-password link, the social
// buttons, the way to sign up and the language pills, on the signed-out layout with its cover.
// Every outcome leaves through action(name, data); the state decides which.
ZvAuthScaffold {
    id: screen

    signal action(string name, var data)

    readonly property alias state: loginState

    coverImage: "assets/brand/auth_cover.jpg"
    showCover: true
    coverKicker: AuthStrings.brandingKicker
    coverTitle: AuthStrings.brandingHeadline
    coverSubtitle: AuthStrings.brandingCoverSub
    coverChips: AuthStrings.brandingChips
    maxWidth: 448
    // A short window's card tightens its spacing to fit.
    cardPadding: compact ? 22 : 32
    corner: Component {
        AuthSupportFab {}
    }

    AuthLoginState {
        id: loginState
        objectName: "authLoginState"
        context: AppServices.pageContext
        onAction: (name, data) => screen.action(name, data)
    }

    FocusScope {
        id: form
        objectName: "authLoginForm"
        implicitHeight: fields.implicitHeight
        height: implicitHeight

        Column {
            id: fields
            width: form.width

            AuthCardHeader {
                width: parent.width
                title: AuthStrings.logIn
                subtitle: AuthStrings.loginSubtitle
                bottomSpacing: screen.compact ? 14 : 24
            }

            ZvLabel {
                objectName: "authLoginMessage"
                visible: loginState.message.length > 0
                width: parent.width
                bottomPadding: 16
                text: loginState.message
                wrapMode: Text.Wrap
                textStyle: ZvText.poppins(14, "#FFF87171")
            }

            ZvAuthTextField {
                id: emailField
                objectName: "authLoginEmail"
                width: parent.width
                label: AuthStrings.email
                hint: AuthStrings.enterYourEmail
                icon: "fa-regular fa-envelope"
                keyboardType: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                textInputAction: "next"
                autofocus: true
                focus: true
                text: loginState.email
                onTextChanged: loginState.email = text
                onSubmitted: passwordField.focusInput()
            }
            Item {
                width: 1
                height: screen.compact ? 10 : 16
            }
            ZvAuthTextField {
                id: passwordField
                objectName: "authLoginPassword"
                width: parent.width
                label: AuthStrings.password
                hint: AuthStrings.password
                icon: "fa-solid fa-lock"
                password: true
                showToggle: true
                textInputAction: "done"
                text: loginState.password
                onTextChanged: loginState.password = text
                onSubmitted: loginState.submit()
            }
            Item {
                width: 1
                height: screen.compact ? 10 : 16
            }
            Item {
                width: parent.width
                height: Math.max(remember.implicitHeight, forgot.implicitHeight)

                AuthCheckbox {
                    id: remember
                    objectName: "authLoginRemember"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - forgot.width - 12)
                    value: loginState.rememberMe
                    label: AuthStrings.rememberMe
                    boxSize: 18
                    accent: "#FF6366F1"
                    onToggled: (value) => loginState.rememberMe = value
                }
                AuthTextLink {
                    id: forgot
                    objectName: "authLoginForgot"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: AuthStrings.forgotPassword
                    fontSize: 14
                    fontWeight: Font.Medium
                    linkOpacity: 0.8
                    onClicked: loginState.goForgot()
                }
            }
            Item {
                width: 1
                height: screen.compact ? 12 : 24
            }
            ZvAuthButton {
                objectName: "authLoginSubmit"
                width: parent.width
                label: AuthStrings.logIn
                loading: loginState.busy
                onClicked: loginState.submit()
            }
            Item {
                width: 1
                height: screen.compact ? 10 : 20
            }
            AuthOrDivider {
                width: parent.width
            }
            Item {
                width: 1
                height: screen.compact ? 10 : 20
            }
            AuthSocialButtons {
                width: parent.width
            }
            AuthCardFooter {
                width: parent.width
                lines: [{ prefix: AuthStrings.noAccountYet, link: AuthStrings.signUp }]
                outerSpacing: screen.compact ? 14 : 32
                innerSpacing: screen.compact ? 12 : 24
                onLinkClicked: loginState.goRegister()
            }
            Item {
                width: 1
                height: screen.compact ? 12 : 24
            }
            AuthLanguagePills {
                objectName: "authLoginLanguages"
                width: parent.width
                codes: ["en", "fr", "de", "nl"]
            }
        }
    }
}
