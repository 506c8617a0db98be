import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Profile

// The security tab: the two-factor methods (switching and turning off are web-only), the sign-ins waiting for
// approval, the linked accounts, the PIN, the password block (the one change made here) and the current session.
Rectangle {
    id: root

    property ProfileEditPageState pageState
    readonly property alias securityState: security
    readonly property string webOnly: qsTr("Disponible uniquement sur la version web")
    readonly property bool twoCols: width >= 620 + 48

    objectName: "profileSecurityTab"
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.surface
    border.color: ZvTheme.border
    border.width: 1
    radius: 18

    ProfileSecurityState {
        id: security
        user: root.pageState ? root.pageState.user : undefined
        context: AppServices.pageContext
        onPasswordUpdated: root.pageState.reload()
    }

    component SubHeading: Row {
        property string text
        property var icon: null
        spacing: 8
        bottomPadding: 10
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: parent.icon; size: 13; color: "#FF6366F1" }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.text; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
    }
    component Panel: Rectangle {
        default property alias content: panelColumn.data
        width: parent ? parent.width : 0
        implicitHeight: panelColumn.implicitHeight + 32
        radius: 14
        color: "transparent"
        border.color: ZvTheme.border
        border.width: 1
        Column { id: panelColumn; x: 16; y: 16; width: parent.width - 32; spacing: 12 }
    }

    function openDialog(kind, update) {
        ZvOverlays.modal(Qt.resolvedUrl("ProfileWebOnlyDialog.qml"), {
            title: kind === "totp" ? "Configuration de l'authentification à deux facteurs" : update ? "Mettre à jour votre code PIN" : "Créer votre code PIN",
            icon: kind === "totp" ? ZvIcons.solid(0xF3ED) : ZvIcons.solid(0xF023),
            size: ZvModalSize.Sm,
            properties: { kind: kind, update: update, securityState: security }
        });
    }

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 16

        Row {
            spacing: 14
            Rectangle {
                width: 44
                height: 44
                radius: 12
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#FF4F46E5" }
                    GradientStop { position: 1; color: "#FF8B5CF6" }
                }
                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF505); size: 18; color: "white" }
            }
            Column {
                width: column.width - 58
                anchors.verticalCenter: parent.verticalCenter
                ZvLabel { text: qsTr("Sécurité"); textStyle: ZvText.lg(ZvTheme.textPrimary, 700) }
                ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Gérez votre mot de passe et vos paramètres de sécurité"); textStyle: ZvText.sm(ZvTheme.textMuted) }
            }
        }

        Column {
            width: parent.width
            SubHeading { text: qsTr("Authentification à deux facteurs"); icon: ZvIcons.solid(0xF084) }
            ZvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Protégez votre compte : à chaque connexion depuis un nouvel appareil ou navigateur, une seconde vérification vous est demandée.")
                textStyle: ZvText.sm(ZvTheme.textSecondary)
            }
        }

        ZvDemoTarget {
            targetId: "profile.security.twoFactor"
            width: parent.width
            height: tiles.implicitHeight
            Flow {
                id: tiles
                width: parent.width
                spacing: 12
                ProfileMethodTile {
                    objectName: "profileAppMethod"
                    width: root.twoCols ? (tiles.width - 12) / 2 : tiles.width
                    active: security.tfaMethod === "app"
                    title: qsTr("Application Orvantis")
                    leading: Component { ZvIcon { icon: ZvIcons.solid(0xF3CD); size: 18; color: security.tfaMethod === "app" ? "#FF7C3AED" : ZvTheme.textMuted } }
                    badges: (security.tfaMethod === "app" ? [{ text: qsTr("Actif"), background: "#FF7C3AED", color: "white" }] : [])
                        .concat([{ text: qsTr("Recommandé"), background: "#FFDCFCE7", color: "#FF166534" }])
                    description: qsTr("Une notification arrive sur votre iPhone ou Android : sélectionnez le nombre affiché à l’écran pour approuver la connexion. Rien à saisir.")
                    extra: qsTr("Appareils connectés visibles sur la version web")
                    action: security.tfaMethod === "app" ? null : appAction
                    Component {
                        id: appAction
                        ZvButton {
                            objectName: "profileAppMethodAction"
                            label: security.tfaEnabled ? qsTr("Passer à l’application") : qsTr("Activer")
                            size: ZvButtonSize.Sm
                            enabled: false
                            tooltip: root.webOnly
                        }
                    }
                }
                ProfileMethodTile {
                    objectName: "profileTotpMethod"
                    width: root.twoCols ? (tiles.width - 12) / 2 : tiles.width
                    active: security.tfaMethod === "totp"
                    title: qsTr("Google Authenticator")
                    leading: Component {
                        Item {
                            width: 22
                            height: 22
                            Image {
                                id: logo
                                anchors.fill: parent
                                sourceSize: Qt.size(44, 44)
                                // Only an address of the web front end: without one the brand icon stands in.
                                source: {
                                    const address = ZvMedia.resolve("/images/icons/google_authenticator.png");
                                    return address.startsWith("http") ? address : "";
                                }
                            }
                            ZvIcon { visible: logo.status !== Image.Ready; anchors.centerIn: parent; icon: ZvIcons.brands(0xF1A0); size: 18; color: "#FF4285F4" }
                        }
                    }
                    badges: security.tfaMethod === "totp" ? [{ text: qsTr("Actif"), background: "#FF7C3AED", color: "white" }] : []
                    description: qsTr("Un code à 6 chiffres généré par l’application Google Authenticator, à saisir à la connexion.")
                    action: security.tfaMethod === "totp" ? null : totpAction
                    Component {
                        id: totpAction
                        ZvButton {
                            objectName: "profileTotpMethodAction"
                            label: security.tfaEnabled ? qsTr("Passer à Google Authenticator") : qsTr("Activer")
                            variant: ZvButtonVariant.Secondary
                            size: ZvButtonSize.Sm
                            onClicked: root.openDialog("totp", false)
                        }
                    }
                }
            }
        }

        Panel {
            objectName: "profileTfaOff"
            visible: security.tfaEnabled
            Item {
                width: parent.width
                height: Math.max(offText.implicitHeight, offButton.height)
                Row {
                    id: offText
                    width: parent.width - offButton.width - 12
                    spacing: 10
                    ZvIcon { icon: ZvIcons.solid(0xF3ED); size: 14; color: "#FF10B981" }
                    ZvLabel { width: parent.width - 24; wrapMode: Text.WordWrap; text: qsTr("La vérification n’est demandée que sur un nouvel appareil ou navigateur, jamais sur ceux déjà reconnus."); textStyle: ZvText.sm(ZvTheme.textSecondary) }
                }
                ZvButton { id: offButton; anchors.right: parent.right; label: qsTr("Désactiver"); variant: ZvButtonVariant.Danger; size: ZvButtonSize.Sm; enabled: false; tooltip: root.webOnly }
            }
        }

        ProfilePendingChallenges { width: parent.width }

        Column {
            visible: security.connectedChips.length > 0
            width: parent.width
            SubHeading { text: qsTr("Comptes connectés"); icon: ZvIcons.solid(0xF0C1) }
            Panel {
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: security.connectedChips
                        Rectangle {
                            required property var modelData
                            width: chipRow.implicitWidth + 20
                            height: 34
                            radius: 10
                            border.color: ZvTheme.border
                            color: ZvTheme.surfaceAlt
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 8
                                ZvIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    size: 16
                                    icon: modelData.kind === "apple" ? ZvIcons.brands(0xF179) : modelData.kind === "google" ? ZvIcons.brands(0xF1A0) : ZvIcons.solid(0xF0AC)
                                    color: modelData.kind === "google" ? "#FF4285F4" : ZvTheme.textPrimary
                                }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF058); size: 12; color: "#FF7C3AED" }
                            }
                        }
                    }
                }
            }
        }

        Column {
            width: parent.width
            SubHeading { text: qsTr("Code PIN"); icon: ZvIcons.solid(0xF023) }
            ZvDemoTarget {
                targetId: "profile.security.pin"
                width: parent.width
                height: pinTile.implicitHeight
                Rectangle {
                    id: pinTile
                    objectName: "profilePinTile"
                    width: parent.width
                    readonly property bool narrow: width < 520
                    implicitHeight: (narrow ? pinTexts.implicitHeight + 12 + pinActions.height : Math.max(pinTexts.implicitHeight, 40)) + 32
                    radius: 14
                    color: security.hasPin ? (ZvTheme.isDark ? Qt.rgba(0.55, 0.36, 0.96, 0.14) : "#F5F3FF") : ZvTheme.surfaceAlt
                    border.color: security.hasPin ? "#FFC4B5FD" : ZvTheme.border
                    Row {
                        id: pinTexts
                        x: 16
                        y: 16
                        width: parent.width - 32 - (pinTile.narrow ? 0 : pinActions.width + 12)
                        spacing: 10
                        ZvIcon { icon: ZvIcons.solid(0xF023); size: 16; color: security.hasPin ? "#FF7C3AED" : ZvTheme.textMuted }
                        Column {
                            width: parent.width - 26
                            spacing: 2
                            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: security.hasPin ? qsTr("Code PIN de l’application activé") : qsTr("Code PIN non défini"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                            ZvLabel {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: security.hasPin ? qsTr("Votre compte nécessite un code PIN à 6 chiffres pour une sécurité d’accès renforcée.")
                                                      : qsTr("Créez un code PIN numérique à 6 chiffres pour ajouter une couche de sécurité supplémentaire.")
                                textStyle: ZvText.xs(ZvTheme.textSecondary)
                            }
                        }
                    }
                    Row {
                        id: pinActions
                        x: pinTile.narrow ? 16 : parent.width - width - 16
                        y: pinTile.narrow ? pinTexts.y + pinTexts.implicitHeight + 12 : (parent.height - height) / 2
                        spacing: 6
                        ZvIconButton { visible: security.hasPin; icon: ZvIcons.solid(0xF304); tooltip: qsTr("Modifier le code PIN"); onClicked: root.openDialog("pin", true) }
                        ZvIconButton { visible: security.hasPin; icon: ZvIcons.solid(0xF1F8); iconColor: "#FFEF4444"; enabled: false; tooltip: root.webOnly }
                        ZvButton { visible: !security.hasPin; label: qsTr("Créer un code PIN"); variant: ZvButtonVariant.Secondary; size: ZvButtonSize.Sm; onClicked: root.openDialog("pin", false) }
                    }
                }
            }
        }

        ZvDemoTarget {
            targetId: "profile.security.password"
            width: parent.width
            height: passwordColumn.implicitHeight
            Column {
                id: passwordColumn
                width: parent.width
                SubHeading { text: security.hasKnownPassword ? qsTr("Modifier le mot de passe") : qsTr("Définir un mot de passe"); icon: ZvIcons.solid(0xF084) }
                Panel {
                    objectName: "profilePasswordBlock"
                    ZvTextField {
                        objectName: "profileCurrentPassword"
                        visible: security.hasKnownPassword
                        width: parent.width
                        label: qsTr("Mot de passe actuel")
                        password: true
                        obscure: true
                        autocorrect: false
                        onChanged: (text) => security.currentPassword = text
                    }
                    Flow {
                        width: parent.width
                        spacing: 14
                        ZvTextField {
                            objectName: "profileNewPassword"
                            width: parent.width >= 620 ? (parent.width - 14) / 2 : parent.width
                            label: qsTr("Nouveau mot de passe")
                            password: true
                            obscure: true
                            autocorrect: false
                            enabled: security.newFieldsEnabled
                            onChanged: (text) => security.newPassword = text
                            Connections { target: security; function onPasswordUpdated() { parent.text = "" } }
                        }
                        ZvTextField {
                            objectName: "profileConfirmPassword"
                            width: parent.width >= 620 ? (parent.width - 14) / 2 : parent.width
                            label: qsTr("Confirmer le nouveau mot de passe")
                            password: true
                            obscure: true
                            autocorrect: false
                            enabled: security.newFieldsEnabled
                            onChanged: (text) => security.confirmation = text
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: 6
                        Repeater {
                            model: security.rules
                            ZvBadge {
                                required property var modelData
                                text: modelData.text
                                variant: modelData.met ? ZvBadgeVariant.Success : ZvBadgeVariant.Neutral
                                icon: modelData.met ? ZvIcons.solid(0xF00C) : ZvIcons.regular(0xF111)
                                size: ZvBadgeSize.Sm
                            }
                        }
                    }
                    ZvLabel {
                        objectName: "profilePasswordError"
                        visible: security.passwordError.length > 0
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: security.passwordError
                        textStyle: ZvText.xs("#FFDC2626", 600)
                    }
                    Flow {
                        width: parent.width
                        spacing: 10
                        Row {
                            visible: security.hasKnownPassword
                            width: Math.min(hintText.implicitWidth + 17, parent.width)
                            spacing: 6
                            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF05A); size: 11; color: ZvTheme.textMuted }
                            ZvLabel {
                                id: hintText
                                width: parent.width - 17
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Entrez votre mot de passe actuel pour activer les champs de nouveau mot de passe")
                                textStyle: ZvText.xs(ZvTheme.textMuted)
                                wrapMode: Text.WordWrap
                            }
                        }
                        ZvButton {
                            objectName: "profilePasswordSubmit"
                            label: qsTr("Mettre à jour le mot de passe")
                            variant: ZvButtonVariant.Gradient
                            size: ZvButtonSize.Sm
                            icon: ZvIcons.solid(0xF084)
                            loading: security.saving
                            enabled: security.canSubmit
                            onClicked: security.submit()
                        }
                    }
                }
            }
        }

        Column {
            width: parent.width
            SubHeading { text: qsTr("Sessions actives"); icon: ZvIcons.solid(0xF109) }
            ZvDemoTarget {
                targetId: "profile.security.sessions"
                width: parent.width
                height: sessions.implicitHeight
                Panel {
                    id: sessions
                    objectName: "profileSessions"
                    Row {
                        width: parent.width
                        spacing: 12
                        Rectangle {
                            width: 36
                            height: 36
                            radius: 10
                            color: ZvTheme.isDark ? Qt.rgba(0.55, 0.36, 0.96, 0.2) : "#EDE9FE"
                            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF390); size: 15; color: "#FF7C3AED" }
                        }
                        Column {
                            width: parent.width - 48 - currentBadge.width - 12
                            anchors.verticalCenter: parent.verticalCenter
                            ZvLabel { width: parent.width; elide: Text.ElideRight; text: qsTr("Application Orvantis") + qsTr(" sur ") + qsTr("Windows"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                            ZvLabel { text: qsTr("Cet appareil • actif maintenant"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                        ZvBadge { id: currentBadge; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Actuelle"); variant: ZvBadgeVariant.Purple; size: ZvBadgeSize.Sm }
                    }
                    Flow {
                        width: parent.width
                        spacing: 10
                        Row {
                            width: Math.min(sessionsText.implicitWidth + 17, parent.width)
                            spacing: 6
                            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF05A); size: 11; color: ZvTheme.textMuted }
                            ZvLabel {
                                id: sessionsText
                                width: parent.width - 17
                                anchors.verticalCenter: parent.verticalCenter
                                wrapMode: Text.WordWrap
                                text: qsTr("Liste des autres sessions (navigateur, adresse IP, localisation) et déconnexion : {webOnly}.").replace("{webOnly}", root.webOnly)
                                textStyle: ZvText.xs(ZvTheme.textMuted)
                            }
                        }
                        ZvButton { label: qsTr("Déconnecter les autres sessions"); variant: ZvButtonVariant.Outline; size: ZvButtonSize.Sm; enabled: false; tooltip: root.webOnly }
                        ZvButton { label: qsTr("Ouvrir sur le web"); variant: ZvButtonVariant.Ghost; size: ZvButtonSize.Sm; icon: ZvIcons.material("open_in_new"); onClicked: security.openWebProfile() }
                    }
                }
            }
        }
    }
}
