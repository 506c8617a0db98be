import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth

// The second step of a two-factor sign-in: the six-digit code of the authenticator application
// or, in its second mode, an emergency recovery code, sent with the credentials of the sign-in.
// The password it is opened with moves into the state at once and is wiped when the screen goes.
// Leaves through action("success") once signed in, or action("back").
ZvAuthScaffold {
    id: screen

    property string email
    property string password

    signal action(string name, var data)

    readonly property alias state: twoFactorState

    coverImage: "assets/brand/auth_cover.jpg"
    showCover: true
    coverKicker: AuthStrings.brandingKicker
    coverTitle: AuthStrings.brandingHeadline
    coverSubtitle: AuthStrings.brandingCoverSub
    coverChips: AuthStrings.brandingChips
    header: Component {
        AuthOutsideHeader {
            title: AuthStrings.twoFactorTitle
        }
    }
    corner: Component {
        AuthSupportFab {}
    }

    AuthTwoFactorState {
        id: twoFactorState
        objectName: "authTwoFactorState"
        email: screen.email
        context: AppServices.pageContext
        onAction: (name, data) => screen.action(name, data)
        onClearDigits: if (digitsLoader.item) digitsLoader.item.clear()
    }

    // The screen keeps no copy of the password: the state holds it, and wipes it when it goes.
    Component.onCompleted: {
        twoFactorState.password = screen.password;
        screen.password = "";
    }
    Component.onDestruction: screen.password = ""

    FocusScope {
        id: form
        objectName: "authTwoFactorForm"
        implicitHeight: fields.implicitHeight
        height: implicitHeight

        Column {
            id: fields
            width: form.width

            ZvLabel {
                objectName: "authTwoFactorText"
                width: parent.width
                text: twoFactorState.recoveryMode ? AuthStrings.twoFactorRecoveryText : AuthStrings.twoFactorCodeText
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignTop
                textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.7), 1.5)
            }
            Item {
                width: 1
                height: 24
            }
            ZvLabel {
                objectName: "authTwoFactorLabel"
                width: parent.width
                text: twoFactorState.recoveryMode ? AuthStrings.twoFactorRecoveryLabel : AuthStrings.twoFactorCodeLabel
                textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.9), 0, 0, Font.Medium)
            }
            Item {
                width: 1
                height: 10
            }
            // Built anew at each switch of mode, so the digit boxes come back empty.
            Loader {
                id: digitsLoader
                width: parent.width
                active: !twoFactorState.recoveryMode
                visible: active
                sourceComponent: DigitCodeInput {
                    objectName: "authTwoFactorDigits"
                    width: digitsLoader.width
                    accent: "#FF7C3AED"
                    error: twoFactorState.error.length > 0
                    onChanged: (code) => twoFactorState.code = code
                    onCompleted: twoFactorState.submit()
                }
            }
            ZvAuthTextField {
                id: recoveryField
                objectName: "authTwoFactorRecovery"
                visible: twoFactorState.recoveryMode
                width: parent.width
                hint: AuthStrings.twoFactorRecoveryPlaceholder
                textInputAction: "done"
                text: twoFactorState.recoveryCode
                onTextChanged: twoFactorState.recoveryCode = text
                onSubmitted: twoFactorState.submit()
                onVisibleChanged: if (visible) focusInput()
            }
            Item {
                width: 1
                height: 12
                visible: errorLabel.visible
            }
            ZvLabel {
                id: errorLabel
                objectName: "authTwoFactorError"
                visible: twoFactorState.error.length > 0
                width: parent.width
                text: twoFactorState.error
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textStyle: ZvText.poppins(14, "#FFF87171")
            }
            Item {
                width: 1
                height: 24
            }
            Flow {
                id: actions
                width: parent.width
                spacing: 16
                layoutDirection: Qt.RightToLeft

                ZvAuthButton {
                    objectName: "authTwoFactorSubmit"
                    width: 160
                    label: AuthStrings.logIn
                    loading: twoFactorState.busy
                    enabled: twoFactorState.canSubmit
                    onClicked: twoFactorState.submit()
                }
                Item {
                    width: modeLink.implicitWidth
                    height: 48

                    AuthTextLink {
                        id: modeLink
                        objectName: "authTwoFactorMode"
                        anchors.verticalCenter: parent.verticalCenter
                        text: twoFactorState.recoveryMode ? AuthStrings.twoFactorUseCode : AuthStrings.twoFactorUseRecovery
                        fontSize: 14
                        fontWeight: Font.Medium
                        linkOpacity: 0.8
                        underline: true
                        onClicked: twoFactorState.switchMode()
                    }
                }
            }
            AuthCardFooter {
                objectName: "authTwoFactorFooter"
                width: parent.width
                lines: [{ prefix: AuthStrings.rememberYourPassword, link: AuthStrings.logIn }]
                onLinkClicked: twoFactorState.goBack()
            }
        }
    }
}
