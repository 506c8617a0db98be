import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth

// Account activation: the e-mail link (asked again on the web front end) or a six-digit code
// sent by SMS to the mobile number typed here, then typed back. A verified account leaves
// through action("verified") one second later; signing out through action("back").
ZvAuthScaffold {
    id: screen

    signal action(string name, var data)

    readonly property alias state: verifyState

    // Our own texts, with some parts in bold: escaped before they go into styled text.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }

    showCover: false
    maxWidth: 480
    cardPadding: 32
    corner: Component {
        AuthSupportFab {}
    }

    AuthVerifyEmailState {
        id: verifyState
        objectName: "authVerifyState"
        context: AppServices.pageContext
        onAction: (name, data) => screen.action(name, data)
        onClearDigits: if (digitsLoader.item) digitsLoader.item.clear()
    }

    // A rounded card with an icon tile, a title and a dimmed description.
    component MethodCard: Rectangle {
        id: card
        property var icon
        property color iconColor
        property color tileColor
        property string title
        property string description

        implicitHeight: Math.max(40, texts.implicitHeight) + 32
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.05)
        border.color: Qt.rgba(1, 1, 1, 0.1)
        border.width: 1

        Rectangle {
            id: tile
            x: 16
            y: 16
            width: 40
            height: 40
            radius: 10
            color: card.tileColor
            ZvIcon {
                anchors.centerIn: parent
                icon: card.icon
                size: 18
                color: card.iconColor
            }
        }
        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 16
            spacing: 2
            ZvLabel {
                width: parent.width
                text: card.title
                wrapMode: Text.Wrap
                textStyle: ZvText.poppins(15, "#FFFFFFFF", 0, 0, Font.Medium)
            }
            ZvLabel {
                width: parent.width
                text: card.description
                wrapMode: Text.Wrap
                textStyle: ZvText.poppins(13, Qt.rgba(1, 1, 1, 0.6), 1.4)
            }
        }
    }

    // A full-width solid button: white icon and label, a spinner while busy, half-transparent when it cannot be used.
    component SolidButton: Rectangle {
        id: button
        property string label
        property var icon
        property bool busy: false
        readonly property bool active: enabled && !busy

        signal clicked()

        implicitHeight: 48
        radius: 10
        opacity: !active && !busy ? 0.5 : (hover.pointerOver ? 0.85 : 1)
        activeFocusOnTab: active
        Accessible.role: Accessible.Button
        Accessible.name: label
        Behavior on opacity { NumberAnimation { duration: 150 } }
        Keys.onReturnPressed: if (active) clicked()
        Keys.onSpacePressed: if (active) clicked()

        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.color: Qt.rgba(1, 1, 1, 0.6)
            border.width: 2
            visible: button.activeFocus
        }
        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: !button.busy
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: button.icon
                size: 16
                color: "#FFFFFFFF"
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                textStyle: ZvText.poppins(15, "#FFFFFFFF", 0, 0, Font.DemiBold)
            }
        }
        ZvButtonSpinner {
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: button.busy
            color: "#FFFFFFFF"
        }
        // The button takes the focus and the keys itself, with its own ring on the dark card.
        ZvHover {
            id: hover
            anchors.fill: parent
            active: button.active
            tabStop: false
            onTapped: button.clicked()
        }
    }

    FocusScope {
        id: form
        objectName: "authVerifyForm"
        implicitHeight: fields.implicitHeight
        height: implicitHeight

        Column {
            id: fields
            width: form.width

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64
                height: 64
                radius: 32
                color: Qt.rgba(0.486, 0.227, 0.929, 0.2)
                border.color: Qt.rgba(0.655, 0.545, 0.98, 0.4)
                ZvIcon {
                    anchors.centerIn: parent
                    icon: "fa-solid fa-user-shield"
                    size: 26
                    color: "#FFC4B5FD"
                }
            }
            Item { width: 1; height: 16 }
            ZvLabel {
                objectName: "authVerifyTitle"
                width: parent.width
                text: AuthStrings.verifyTitle
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textStyle: ZvText.poppins(22, "#FFFFFFFF", 1.3, 0, Font.Bold)
            }
            Item { width: 1; height: 8 }
            ZvLabel {
                width: parent.width
                text: AuthStrings.verifyDescription
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.65), 1.5)
            }
            Item { width: 1; height: 24 }

            MethodCard {
                width: parent.width
                icon: "fa-solid fa-paper-plane"
                iconColor: "#FF60A5FA"
                tileColor: Qt.rgba(0.145, 0.388, 0.922, 0.2)
                title: AuthStrings.verifyEmailMethodTitle
                description: AuthStrings.verifyEmailMethodDesc
            }
            Item { width: 1; height: 12 }
            SolidButton {
                objectName: "authVerifyResendEmail"
                width: parent.width
                color: "#FF2563EB"
                icon: "fa-solid fa-envelope"
                label: AuthStrings.verifyResendButton
                onClicked: verifyState.resendEmail()
            }
            Item { width: 1; height: 12 }
            Rectangle {
                width: parent.width
                implicitHeight: spamText.implicitHeight + 24
                height: implicitHeight
                radius: 10
                color: Qt.rgba(0.961, 0.62, 0.043, 0.1)
                border.color: Qt.rgba(0.961, 0.62, 0.043, 0.3)
                ZvIcon {
                    id: warnIcon
                    x: 12
                    y: 13
                    icon: "fa-solid fa-triangle-exclamation"
                    size: 14
                    color: "#FFFBBF24"
                }
                Text {
                    id: spamText
                    objectName: "authVerifySpamHint"
                    anchors.left: warnIcon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    y: 12
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    color: Qt.rgba(0.992, 0.902, 0.541, 0.9)
                    font.family: "Poppins"
                    font.pixelSize: 13
                    text: screen.escaped(AuthStrings.verifyCheckSpamPrefix) + "<b><font color=\"#FBBF24\">" + screen.escaped(AuthStrings.verifyCheckSpam1)
                          + "</font></b>" + screen.escaped(AuthStrings.verifyCheckSpamMid) + "<b><font color=\"#FBBF24\">"
                          + screen.escaped(AuthStrings.verifyCheckSpam2) + "</font></b>."
                }
            }
            Item { width: 1; height: 20 }
            Item {
                width: parent.width
                height: orLabel.implicitHeight
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: orLabel.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
                ZvLabel {
                    id: orLabel
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: AuthStrings.verifyOr.toUpperCase()
                    textStyle: ZvText.poppins(12, Qt.rgba(1, 1, 1, 0.5), 0, 1, Font.Medium)
                }
                Rectangle {
                    anchors.left: orLabel.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
            }
            Item { width: 1; height: 20 }

            MethodCard {
                width: parent.width
                icon: "fa-solid fa-mobile-screen"
                iconColor: "#FF34D399"
                tileColor: Qt.rgba(0.063, 0.725, 0.506, 0.2)
                title: AuthStrings.verifySmsMethodTitle
                description: AuthStrings.verifySmsMobileHint
            }
            Item { width: 1; height: 12 }
            ZvAuthTextField {
                id: phoneField
                objectName: "authVerifyPhone"
                width: parent.width
                icon: "fa-solid fa-phone"
                hint: verifyState.countryCode === "BE" ? "+32 470 12 34 56" : "+" + AuthPhone.dialOf(verifyState.countryCode)
                keyboardType: Qt.ImhDialableCharactersOnly
                textInputAction: "done"
                text: verifyState.phone
                onTextChanged: verifyState.phone = text
                onSubmitted: verifyState.sendSms()
            }
            Item { width: 1; height: 12 }
            SolidButton {
                objectName: "authVerifySendSms"
                visible: !verifyState.codeSent
                width: parent.width
                color: "#FF059669"
                icon: "fa-solid fa-comment-sms"
                label: AuthStrings.verifySendSmsCode
                busy: verifyState.sending
                onClicked: verifyState.sendSms()
            }
            Loader {
                id: digitsLoader
                width: parent.width
                active: verifyState.codeSent
                visible: active
                sourceComponent: DigitCodeInput {
                    objectName: "authVerifyDigits"
                    width: digitsLoader.width
                    accent: "#FF10B981"
                    error: verifyState.codeError
                    success: verifyState.codeAccepted
                    onChanged: (code) => verifyState.code = code
                    onCompleted: verifyState.verify()
                }
            }
            Item { width: 1; height: 12; visible: verifyState.codeSent }
            SolidButton {
                objectName: "authVerifyCheck"
                visible: verifyState.codeSent
                width: parent.width
                color: "#FF059669"
                icon: "fa-solid fa-user-shield"
                label: AuthStrings.verifyCode
                busy: verifyState.verifying
                enabled: verifyState.code.length === 6
                onClicked: verifyState.verify()
            }
            Item { width: 1; height: 12; visible: verifyState.codeSent }
            AuthTextLink {
                objectName: "authVerifyResendSms"
                visible: verifyState.codeSent
                anchors.horizontalCenter: parent.horizontalCenter
                text: verifyState.secondsLeft > 0 ? qsTr("Renvoyer le code") + " (" + verifyState.secondsLeft + "s)" : AuthStrings.verifyResendCode
                fontSize: 13
                linkOpacity: verifyState.secondsLeft > 0 ? 0.5 : 0.9
                underline: verifyState.secondsLeft === 0
                enabled: verifyState.secondsLeft <= 0
                onClicked: verifyState.sendSms()
            }
            Item { width: 1; height: 12; visible: errorLabel.visible }
            ZvLabel {
                id: errorLabel
                objectName: "authVerifyError"
                visible: verifyState.error.length > 0
                width: parent.width
                text: verifyState.error
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textStyle: ZvText.poppins(14, "#FFF87171")
            }
            Item { width: 1; height: 12; visible: infoRow.visible }
            Row {
                id: infoRow
                objectName: "authVerifyInfoRow"
                visible: verifyState.infoMessage.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "fa-solid fa-check"
                    size: 13
                    color: "#FF34D399"
                }
                ZvLabel {
                    objectName: "authVerifyInfo"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, fields.width - 20)
                    text: verifyState.infoMessage
                    wrapMode: Text.Wrap
                    textStyle: ZvText.poppins(14, "#FF34D399")
                }
            }
            Item { width: 1; height: 24 }
            Item {
                width: parent.width
                height: Math.max(profileLink.implicitHeight, logoutLink.implicitHeight)
                AuthTextLink {
                    id: profileLink
                    objectName: "authVerifyEditProfile"
                    anchors.left: parent.left
                    text: AuthStrings.verifyEditProfile
                    fontSize: 14
                    linkOpacity: 0.8
                    onClicked: verifyState.editProfile()
                }
                AuthTextLink {
                    id: logoutLink
                    objectName: "authVerifyLogout"
                    anchors.right: parent.right
                    text: AuthStrings.verifyLogout
                    fontSize: 14
                    linkOpacity: 0.8
                    onClicked: verifyState.logout()
                }
            }
            Item { width: 1; height: 24 }
            Rectangle {
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.1)
            }
            Item { width: 1; height: 16 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5
                ZvLabel {
                    objectName: "authVerifyFooter"
                    anchors.verticalCenter: parent.verticalCenter
                    text: ZvTr.fill(qsTr("© {year} Orvantis · {verifyFooter}"), { year: new Date().getFullYear(), verifyFooter: AuthStrings.verifyFooter })
                    textStyle: ZvText.poppins(12, Qt.rgba(1, 1, 1, 0.45))
                }
                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "fa-solid fa-heart"
                    size: 11
                    color: "#FFEF4444"
                }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Orvantis"
                    textStyle: ZvText.poppins(12, Qt.rgba(1, 1, 1, 0.45))
                }
            }
        }
    }
}
