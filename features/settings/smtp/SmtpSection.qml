import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The shop's own mail server: a form that lives only while the section is open (saving and testing
// happen on the web), the provider recognised from the server name, the SPF check of the sender's
// domain with the record to add, and advice.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    objectName: "smtpSection"
    icon: ZvIcons.solid(0xF658)
    title: qsTr("Serveur SMTP")
    subtitle: qsTr("Configurez votre propre serveur d'envoi d'emails pour personnaliser l'expérience de vos clients.")

    SmtpSectionState {
        id: smtp
        objectName: "smtpSectionState"
        context: AppServices.pageContext
        controller: root.controller
    }

    component FieldLabel: ZvLabel {
        bottomPadding: 4
        textStyle: ZvText.xs(ZvTheme.textPrimary, 600)
    }

    Column {
        width: parent.width
        spacing: 24

        // 1. What the application knows of the server: nothing yet.
        Rectangle {
            objectName: "smtpStatusCard"
            width: parent.width
            height: statusRow.implicitHeight + 32
            radius: 16
            color: ZvTheme.surfaceAlt
            border.width: 1
            border.color: ZvTheme.border
            Row {
                id: statusRow
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                Rectangle {
                    width: 40
                    height: 40
                    radius: 10
                    color: ZvTheme.isDark ? "#FF374151" : "#FFE5E7EB"
                    ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF658); size: 18; color: ZvTheme.textMuted }
                }
                Column {
                    width: parent.width - 52
                    spacing: 4
                    ZvLabel {
                        width: parent.width
                        text: qsTr("Configuration SMTP non disponible dans l’application")
                        wrapMode: Text.WordWrap
                        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                    }
                    ZvLabel {
                        width: parent.width
                        text: qsTr("L'état du serveur SMTP n'est pas encore exposé à l'application. Sans SMTP personnalisé, les emails sont envoyés via le serveur Orvantis par défaut.")
                        wrapMode: Text.WordWrap
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
            }
        }

        // 2. The server form.
        Rectangle {
            id: serverCard
            objectName: "smtpServerCard"
            readonly property bool wide: width >= 560
            width: parent.width
            height: serverHeader.height + 1 + form.implicitHeight + strip.height + 1
            radius: 16
            clip: true
            color: ZvTheme.surface
            border.width: 1
            border.color: ZvTheme.border

            SmtpCardHeader {
                id: serverHeader
                x: 1
                y: 1
                width: parent.width - 2
                icon: ZvIcons.solid(0xF658)
                title: qsTr("Configuration du serveur")
                subtitle: qsTr("Paramètres de connexion SMTP")
                startColor: "#FF06B6D4"
                endColor: "#FF0891B2"
                tint: "#FFECFEFF"
            }

            Column {
                id: form
                x: 16
                y: serverHeader.height + 16
                width: parent.width - 32
                spacing: 16
                bottomPadding: 32

                Grid {
                    id: hostPort
                    objectName: "smtpHostPort"
                    width: parent.width
                    columns: serverCard.wide ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: 16
                    Column {
                        width: serverCard.wide ? (hostPort.width - 16) * 2 / 3 : hostPort.width
                        FieldLabel { text: qsTr("Serveur SMTP *") }
                        ZvTextField {
                            objectName: "smtpHost"
                            width: parent.width
                            placeholder: qsTr("smtp.example.com")
                            text: smtp.host
                            onChanged: (value) => smtp.host = value
                        }
                        Item { width: 1; height: smtp.provider.length > 0 ? 6 : 0 }
                        Rectangle {
                            objectName: "smtpProviderBadge"
                            visible: smtp.provider.length > 0
                            width: badgeRow.implicitWidth + 16
                            height: 22
                            radius: 11
                            color: Qt.rgba(0.02, 0.71, 0.83, 0.12)
                            Row {
                                id: badgeRow
                                anchors.centerIn: parent
                                spacing: 6
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xE2CA); size: 11; color: "#FF0891B2" }
                                ZvLabel {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTr("%1 détecté").arg(smtp.provider)
                                    textStyle: ZvText.xs("#FF0891B2", 600)
                                }
                            }
                        }
                    }
                    Column {
                        width: serverCard.wide ? (hostPort.width - 16) / 3 : hostPort.width
                        FieldLabel { text: qsTr("Port *") }
                        ZvTextField {
                            objectName: "smtpPort"
                            width: parent.width
                            placeholder: "587"
                            inputMethodHints: Qt.ImhDigitsOnly
                            text: smtp.port
                            // Digits only: what the state refuses is taken back out of the field.
                            onChanged: (value) => {
                                smtp.port = value;
                                if (value !== smtp.port)
                                    _show(smtp.port);
                            }
                        }
                    }
                }

                Column {
                    width: parent.width
                    FieldLabel { text: qsTr("Chiffrement") }
                    // Three beside each other, or one under the other where a third of the width cuts a label (a phone's).
                    Flow {
                        id: choices
                        width: parent.width
                        spacing: 8
                        readonly property bool stacked: width < 480
                        Repeater {
                            model: [
                                { value: "tls", label: qsTr("TLS (Recommandé)") },
                                { value: "ssl", label: qsTr("SSL") },
                                { value: "none", label: qsTr("Aucun") }
                            ]
                            delegate: Rectangle {
                                id: choice
                                required property var modelData
                                readonly property bool chosen: smtp.encryption === modelData.value
                                objectName: "smtpEncryption_" + modelData.value
                                width: choices.stacked ? choices.width : (choices.width - 16) / 3
                                height: Math.max(40, choiceLabel.implicitHeight + 12)
                                radius: 10
                                color: chosen ? Qt.rgba(0.02, 0.71, 0.83, 0.10) : ZvTheme.surface
                                border.width: chosen ? 2 : 1
                                border.color: chosen ? "#FF06B6D4" : (hover.hovered ? ZvTheme.textMuted : ZvTheme.border)
                                ZvLabel {
                                    id: choiceLabel
                                    anchors.centerIn: parent
                                    width: parent.width - 8
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                    text: choice.modelData.label
                                    textStyle: ZvText.sm(choice.chosen ? "#FF0891B2" : ZvTheme.textPrimary, choice.chosen ? 600 : 500)
                                }
                                ZvHover { id: hover; anchors.fill: parent; focusRadius: 10; onTapped: smtp.encryption = choice.modelData.value }
                            }
                        }
                    }
                }

                ZvFormGrid {
                    objectName: "smtpAccountGrid"
                    width: parent.width
                    Column {
                        FieldLabel { text: qsTr("Nom d'utilisateur *") }
                        ZvTextField {
                            objectName: "smtpUsername"
                            width: parent.width
                            placeholder: qsTr("vous@example.com")
                            text: smtp.username
                            onChanged: (value) => smtp.username = value
                        }
                    }
                    Column {
                        FieldLabel { text: qsTr("Mot de passe") }
                        ZvTextField {
                            objectName: "smtpPassword"
                            width: parent.width
                            placeholder: qsTr("Entrer le mot de passe")
                            obscure: !smtp.showPassword
                            text: smtp.password
                            onChanged: (value) => smtp.password = value
                            suffix: Component {
                                ZvIconButton {
                                    objectName: "smtpShowPassword"
                                    size: 28
                                    icon: smtp.showPassword ? ZvIcons.solid(0xF070) : ZvIcons.solid(0xF06E)
                                    onClicked: smtp.showPassword = !smtp.showPassword
                                }
                            }
                        }
                    }
                }

                ZvDivider { width: parent.width }

                ZvFormGrid {
                    objectName: "smtpSenderGrid"
                    width: parent.width
                    Column {
                        FieldLabel { text: qsTr("Nom d'expéditeur *") }
                        ZvTextField {
                            objectName: "smtpFromName"
                            width: parent.width
                            placeholder: qsTr("Mon Entreprise")
                            text: smtp.fromName
                            onChanged: (value) => smtp.fromName = value
                        }
                    }
                    Column {
                        FieldLabel { text: qsTr("Email d'expéditeur *") }
                        ZvTextField {
                            objectName: "smtpFromEmail"
                            width: parent.width
                            placeholder: qsTr("contact@example.com")
                            inputMethodHints: Qt.ImhEmailCharactersOnly
                            text: smtp.fromEmail
                            onChanged: (value) => smtp.fromEmail = value
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: useSwitch.implicitHeight + 24
                    radius: 12
                    color: Qt.rgba(0.02, 0.71, 0.83, ZvTheme.isDark ? 0.10 : 0.06)
                    ZvSwitch {
                        id: useSwitch
                        objectName: "smtpUseSwitch"
                        x: 12
                        y: 12
                        width: parent.width - 24
                        value: smtp.useSmtp
                        label: qsTr("Utiliser ce SMTP pour les envois")
                        description: qsTr("Si désactivé, les emails passeront par le serveur Orvantis.")
                        onChanged: (value) => smtp.useSmtp = value
                    }
                }
            }

            Rectangle {
                id: strip
                x: 1
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1
                width: parent.width - 2
                height: stripColumn.implicitHeight + 24
                color: ZvTheme.surfaceAlt
                Column {
                    id: stripColumn
                    x: 16
                    y: 12
                    width: parent.width - 32
                    spacing: 10
                    ZvLabel {
                        width: parent.width
                        text: smtp.noRouteHint
                        wrapMode: Text.WordWrap
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                    Flow {
                        width: parent.width
                        spacing: 8
                        layoutDirection: Qt.RightToLeft
                        ZvButton {
                            objectName: "smtpOpenWeb"
                            label: qsTr("Ouvrir sur le web")
                            variant: ZvButtonVariant.Outline
                            size: ZvButtonSize.Sm
                            icon: ZvIcons.material("open_in_new")
                            onClicked: smtp.openWeb()
                        }
                        ZvButton {
                            objectName: "smtpSave"
                            label: qsTr("Sauvegarder")
                            size: ZvButtonSize.Sm
                            icon: ZvIcons.solid(0xF0C7)
                            enabled: false
                        }
                        ZvButton {
                            objectName: "smtpTest"
                            label: qsTr("Tester")
                            variant: ZvButtonVariant.Outline
                            size: ZvButtonSize.Sm
                            icon: ZvIcons.solid(0xF1D8)
                            enabled: false
                        }
                    }
                }
            }
        }

        // 3. The SPF record.
        Rectangle {
            objectName: "smtpSpfCard"
            width: parent.width
            height: spfHeader.height + spfBody.implicitHeight + 32
            radius: 16
            clip: true
            color: ZvTheme.surface
            border.width: 1
            border.color: ZvTheme.border

            SmtpCardHeader {
                id: spfHeader
                x: 1
                y: 1
                width: parent.width - 2
                icon: ZvIcons.solid(0xF3ED)
                title: qsTr("Enregistrement SPF")
                subtitle: qsTr("Autorisez %1 à envoyer pour votre domaine").arg(smtp.mailHost)
                startColor: "#FFF97316"
                endColor: "#FFEA580C"
                tint: "#FFFFF7ED"
                trailing: Component {
                    Rectangle {
                        objectName: "smtpCheckSpf"
                        implicitWidth: checkRow.implicitWidth + 24
                        implicitHeight: 34
                        radius: 10
                        color: checkHover.hovered && !smtp.checkingSpf ? "#FFFED7AA" : "#FFFFEDD5"
                        Row {
                            id: checkRow
                            anchors.centerIn: parent
                            spacing: 6
                            Item {
                                width: 14
                                height: 14
                                anchors.verticalCenter: parent.verticalCenter
                                ZvSpinner { anchors.centerIn: parent; visible: smtp.checkingSpf; size: 14; color: "#FFC2410C"; strokeWidth: 2 }
                                ZvIcon { anchors.centerIn: parent; visible: !smtp.checkingSpf; icon: ZvIcons.solid(0xF002); size: 13; color: "#FFC2410C" }
                            }
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Vérifier SPF"); textStyle: ZvText.sm("#FFC2410C", 600) }
                        }
                        ZvHover { id: checkHover; anchors.fill: parent; focusRadius: 10; active: !smtp.checkingSpf; onTapped: smtp.checkSpf() }
                    }
                }
            }

            Column {
                id: spfBody
                x: 16
                y: spfHeader.height + 16
                width: parent.width - 32
                spacing: 12
                ZvLabel {
                    width: parent.width
                    text: qsTr("Enregistrement DNS TXT à ajouter sur votre domaine :")
                    wrapMode: Text.WordWrap
                    textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
                }
                Rectangle {
                    width: parent.width
                    height: Math.max(44, recommended.implicitHeight + 20)
                    radius: 10
                    color: "#FF111827"
                    TextEdit {
                        id: recommended
                        objectName: "smtpRecommendedRecord"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 60
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.WrapAnywhere
                        text: smtp.recommendedRecord
                        color: "#FF86EFAC"
                        font.family: ZvText.mono().family
                        font.pixelSize: 13
                    }
                    ZvIconButton {
                        objectName: "smtpCopyRecord"
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        size: 32
                        icon: ZvIcons.regular(0xF0C5)
                        iconColor: "#FFD1D5DB"
                        tooltip: qsTr("Copier")
                        onClicked: smtp.copyRecommended()
                    }
                }
                ZvLabel {
                    width: parent.width
                    text: qsTr("Si vous avez déjà un SPF, ajoutez uniquement include:%1 avant le ~all.").arg(smtp.includeDomain)
                    wrapMode: Text.WordWrap
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
                SpfResultPanel {
                    visible: smtp.hasSpf
                    width: parent.width
                    ok: smtp.spfOk
                    message: smtp.spfMessage
                    hint: smtp.spfHint
                    record: smtp.spfRecord
                }
            }
        }

        // 4. Advice.
        Rectangle {
            objectName: "smtpAdvice"
            width: parent.width
            height: adviceRow.implicitHeight + 32
            radius: 16
            color: ZvTheme.isDark ? Qt.rgba(0.23, 0.51, 0.96, 0.12) : "#FFEFF6FF"
            border.width: 1
            border.color: ZvTheme.isDark ? Qt.rgba(0.23, 0.51, 0.96, 0.3) : "#FFBFDBFE"
            Row {
                id: adviceRow
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                ZvIcon { icon: ZvIcons.solid(0xF05A); size: 18; color: "#FF3B82F6" }
                Column {
                    width: parent.width - 30
                    spacing: 4
                    ZvLabel { text: qsTr("Conseil de sécurité"); textStyle: ZvText.sm(ZvTheme.isDark ? "#FF93C5FD" : "#FF1E40AF", 600) }
                    ZvLabel {
                        width: parent.width
                        text: qsTr("Pour Gmail: utilisez un \"Mot de passe d'application\" et non votre mot de passe principal. Pour Brevo: utilisez votre clé API SMTP.")
                        wrapMode: Text.WordWrap
                        textStyle: ZvText.xs(ZvTheme.isDark ? "#FFBFDBFE" : "#FF1E3A8A")
                    }
                }
            }
        }
    }
}
