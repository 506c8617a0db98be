import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Auth

// The round help button of the signed-out screens. A tap opens (or closes) a panel above it in
// which the support assistant introduces itself and offers the web front end's support.
Column {
    id: root

    property bool open: false
    // At rest the corner holds the button alone: the panel opens over the page.
    readonly property real restWidth: button.width
    readonly property real restHeight: button.height
    readonly property real windowWidth: Window.width > 0 ? Window.width : 1280
    readonly property real panelWidth: ZvBreakpoint.isMobile(windowWidth) ? windowWidth - 32 : 380

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>");
    }

    spacing: 12

    // The panel, shown only while open.
    Item {
        id: panel
        objectName: "authSupportPanel"
        visible: root.open
        anchors.right: parent.right
        width: root.panelWidth
        height: visible ? card.height : 0

        ZvBoxShadow {
            anchors.fill: card
            anchors.margins: -extent
            radius: 20
            blur: 40
            offsetY: 16
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        Rectangle {
            id: card
            width: parent.width
            height: body.implicitHeight
            radius: 20
            color: "#FF140B26"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)

            Column {
                id: body
                width: parent.width

                Row {
                    x: 16
                    height: 72
                    spacing: 12

                    Rectangle {
                        objectName: "authSupportAvatar"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        radius: 20
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.2)

                        ZvRoundedImage {
                            objectName: "authSupportAvatarImage"
                            anchors.fill: parent
                            anchors.margins: 1
                            radius: width / 2
                            source: ZvAuthKit.assetUrl("assets/brand/avatar_kelo.jpg")
                            visible: status === ZvRoundedImage.Ready
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        ZvLabel {
                            objectName: "authSupportName"
                            text: qsTr("Kelo")
                            textStyle: ZvText.poppins(15, "#FFFFFFFF", 0, 0, Font.Bold)
                        }
                        ZvLabel {
                            text: qsTr("Assistant IA - Support")
                            textStyle: ZvText.poppins(12, Qt.rgba(1, 1, 1, 0.55))
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.08)
                }
                Column {
                    x: 16
                    width: parent.width - 32
                    topPadding: 16
                    bottomPadding: 16
                    spacing: 12

                    // Speech bubble: rounded except at the bottom left.
                    Item {
                        width: parent.width
                        height: bubbleText.implicitHeight + 24

                        // White at 8 % over the panel's fill, opaque so that the square corner
                        // can overlap the rounded box without doubling the tint.
                        Rectangle {
                            anchors.fill: parent
                            radius: 16
                            color: "#FF271F37"
                        }
                        Rectangle {
                            width: 16
                            height: 16
                            anchors.left: parent.left
                            anchors.bottom: parent.bottom
                            color: "#FF271F37"
                        }
                        Text {
                            id: bubbleText
                            objectName: "authSupportBubble"
                            x: 14
                            y: 12
                            width: parent.width - 28
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            color: Qt.rgba(1, 1, 1, 0.9)
                            font.family: "Poppins"
                            font.pixelSize: 13
                            lineHeight: 1.4
                            text: root.escaped(qsTr("Bonjour ! Je suis ")) + "<b>" + root.escaped(qsTr("Kelo")) + "</b>"
                                  + root.escaped(qsTr(", votre assistant Orvantis.\n\nComment puis-je vous aider ? Exemples :\n- Problème de connexion\n- Email de vérification non reçu\n- Inscription bloquée"))
                        }
                    }
                    ZvLabel {
                        objectName: "authSupportNote"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: ZvTr.fill(qsTr("Le chat Kelo est {toLowerCase}."), { toLowerCase: qsTr("Disponible sur le web pour l'instant").toLowerCase() })
                        textStyle: ZvText.poppins(12, Qt.rgba(1, 1, 1, 0.55), 1.4)
                    }
                    ZvAuthButton {
                        objectName: "authSupportOpenWeb"
                        width: parent.width
                        secondary: true
                        label: qsTr("Ouvrir le support sur le web")
                        // Opens outside the application (arrow-up-right-from-square).
                        icon: ZvIcons.solid(0xF08E)
                        onClicked: AuthWeb.openWebPath(AppServices.pageContext, "/login")
                    }
                }
            }
        }
    }

    // The round button.
    Item {
        id: button
        objectName: "authSupportButton"
        anchors.right: parent.right
        width: 52
        height: 52
        scale: buttonHover.hovered ? 1.1 : 1
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Support")
        Keys.onReturnPressed: root.open = !root.open
        Keys.onEnterPressed: root.open = !root.open
        Keys.onSpacePressed: root.open = !root.open

        readonly property color firstColor: root.open ? "#FFEF4444" : "#FF3A0F65"
        readonly property color secondColor: root.open ? "#FFDC2626" : "#FF4F46E5"

        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            radius: 26
            blur: 18
            offsetY: 6
            color: Qt.alpha(button.firstColor, 0.5)
        }
        ZvGradientBox {
            anchors.fill: parent
            radius: 26
            gradient: ZvGradients.linear([button.firstColor, button.secondColor], [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        ZvAuthFocusRing {
            shown: button.activeFocus
            targetRadius: 26
        }
        ZvIcon {
            objectName: "authSupportIcon"
            anchors.centerIn: parent
            // Cross (xmark) while open, question mark in a circle while closed.
            icon: root.open ? ZvIcons.solid(0xF00D) : ZvIcons.solid(0xF059)
            size: 24
            color: "#FFFFFFFF"
        }
        ZvHover {
            id: buttonHover
            anchors.fill: parent
            onTapped: root.open = !root.open
        }
    }
}
