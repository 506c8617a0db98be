import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The shop's Peppol identity: the banner (none, under review, or active with the identifier), the
// network flags, the document kinds sent and received, the deletion request, the about panel, the
// automatic import and the footer. Loaded from the backend each time the section opens.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    objectName: "peppolSection"
    iconComponent: Component { ZvPeppolIcon { size: 15; tint: "white" } }
    title: qsTr("Peppol")
    subtitle: qsTr("Gérez vos factures électroniques via le réseau Peppol pour une facturation simplifiée et conforme.")

    PeppolSectionState {
        id: peppol
        objectName: "peppolSectionState"
        context: AppServices.pageContext
        controller: root.controller
    }

    ZvLoadingState {
        objectName: "peppolLoading"
        visible: peppol.loading
        width: parent.width
        text: qsTr("Chargement...")
    }
    OpsErrorState {
        objectName: "peppolError"
        visible: peppol.hasError
        width: parent.width
        message: peppol.error.length > 0 ? peppol.error : qsTr("Erreur")
        onRetryRequested: peppol.load()
    }

    Column {
        id: content
        objectName: "peppolContent"
        visible: !peppol.loading && !peppol.hasError
        width: parent.width
        spacing: 24

        PeppolInactiveHero {
            visible: !peppol.hasIdentity
            width: parent.width
            section: peppol
        }
        PeppolActiveHero {
            visible: peppol.hasIdentity
            width: parent.width
            section: peppol
        }

        // The network flags.
        Flow {
            id: stats
            objectName: "peppolQuickStats"
            readonly property bool row: width >= 420
            visible: peppol.hasIdentity
            width: parent.width
            spacing: 12
            Repeater {
                model: [
                    { label: qsTr("Envoi automatique"), on: peppol.autoSend, onLabel: qsTr("Activé"), offLabel: qsTr("Désactivé"), icon: 0xF1D8 },
                    { label: qsTr("Réception fournisseurs"), on: peppol.incomingEnabled, onLabel: qsTr("Activé"), offLabel: qsTr("Désactivé"), icon: 0xF01C },
                    { label: qsTr("Commutateur"), on: peppol.incomingSwitch, onLabel: qsTr("Actif"), offLabel: qsTr("Inactif"), icon: 0xF204 }
                ]
                delegate: Rectangle {
                    required property var modelData
                    width: stats.row ? (stats.width - 24) / 3 : stats.width
                    height: 68
                    radius: 14
                    color: ZvTheme.surface
                    border.width: 1
                    border.color: ZvTheme.border
                    Rectangle {
                        id: statTile
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        radius: 10
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#FF6366F1" }
                            GradientStop { position: 1; color: "#FF8B5CF6" }
                        }
                        ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(modelData.icon); size: 16; color: "white" }
                    }
                    Column {
                        anchors.left: statTile.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        ZvLabel { width: parent.width; text: modelData.label; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                        PeppolDotPill { active: modelData.on; label: modelData.on ? modelData.onLabel : modelData.offLabel }
                    }
                }
            }
        }

        // The two directions of exchange.
        Flow {
            id: docs
            readonly property bool row: width >= 640
            visible: peppol.hasIdentity
            width: parent.width
            spacing: 16
            PeppolDocCard {
                id: sendCard
                objectName: "peppolSendCard"
                width: docs.row ? (docs.width - 16) / 2 : docs.width
                minHeight: docs.row ? receiveCard.naturalHeight : 0
                icon: ZvIcons.solid(0xF1D8)
                title: qsTr("Envoi de factures")
                description: qsTr("Envoyez vos factures directement via le réseau Peppol.")
                active: true
                tint: "#FFEEF2FF"
                sectionLabel: qsTr("Types de documents envoyables")
                chips: [qsTr("Facture"), qsTr("Note de crédit")]
            }
            PeppolDocCard {
                id: receiveCard
                objectName: "peppolReceiveCard"
                width: docs.row ? (docs.width - 16) / 2 : docs.width
                minHeight: docs.row ? sendCard.naturalHeight : 0
                icon: ZvIcons.solid(0xF01C)
                title: qsTr("Connexion Peppol")
                description: qsTr("Recevez automatiquement les factures et documents entrants via Peppol.")
                active: peppol.receptionEnabled
                tint: "#FFF5F3FF"
                sectionLabel: qsTr("Types de documents recevables")
                chips: peppol.receivableChips
                emptyText: peppol.receptionEnabled ? qsTr("Aucun type de document configuré") : qsTr("La réception n'est pas activée")
            }
        }

        // The deletion request.
        Rectangle {
            objectName: "peppolDeleteCard"
            visible: peppol.hasIdentity
            width: parent.width
            height: deleteColumn.implicitHeight + 32
            radius: 16
            color: ZvTheme.isDark ? Qt.rgba(0.94, 0.27, 0.27, 0.08) : "#FFFEF2F2"
            border.width: 1
            border.color: ZvTheme.isDark ? Qt.rgba(0.94, 0.27, 0.27, 0.3) : "#FFFECACA"
            Column {
                id: deleteColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 10
                Item {
                    id: deleteRow
                    readonly property bool wide: width >= 560
                    readonly property Item button: peppol.deletePending ? pendingButton : deleteButton
                    width: parent.width
                    height: wide ? Math.max(deleteTexts.height, button.height) : deleteTexts.height + 12 + button.height
                    Row {
                        id: deleteTexts
                        spacing: 12
                        width: deleteRow.wide ? deleteRow.width - deleteRow.button.width - 16 : deleteRow.width
                        Rectangle {
                            width: 36
                            height: 36
                            radius: 10
                            color: "#FFFEE2E2"
                            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF1F8); size: 15; color: "#FFDC2626" }
                        }
                        Column {
                            width: Math.min(460, deleteTexts.width - 48)
                            spacing: 2
                            ZvLabel { width: parent.width; text: qsTr("Supprimer mon compte Peppol"); wrapMode: Text.WordWrap; textStyle: ZvText.sm(ZvTheme.isDark ? "#FFFCA5A5" : "#FF991B1B", 600) }
                            ZvLabel {
                                width: parent.width
                                text: qsTr("Retire votre point d'accès du réseau. À utiliser aussi pour changer de fournisseur.")
                                wrapMode: Text.WordWrap
                                textStyle: ZvText.xs(ZvTheme.textMuted)
                            }
                        }
                    }
                    ZvButton {
                        id: deleteButton
                        objectName: "peppolDeleteButton"
                        visible: !peppol.deletePending
                        x: deleteRow.wide ? deleteRow.width - width : 48
                        y: deleteRow.wide ? (deleteRow.height - height) / 2 : deleteTexts.height + 12
                        label: qsTr("Supprimer")
                        variant: ZvButtonVariant.Danger
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.solid(0xF1F8)
                        onClicked: peppol.deleteAccount()
                    }
                    ZvButton {
                        id: pendingButton
                        objectName: "peppolDeletePending"
                        visible: peppol.deletePending
                        x: deleteRow.wide ? deleteRow.width - width : 48
                        y: deleteRow.wide ? (deleteRow.height - height) / 2 : deleteTexts.height + 12
                        label: qsTr("Demande en cours")
                        variant: ZvButtonVariant.Secondary
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.solid(0xF254)
                        enabled: false
                    }
                }
                Row {
                    visible: peppol.deletePending
                    spacing: 6
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF017); size: 12; color: ZvTheme.textMuted }
                    ZvLabel { text: qsTr("Votre demande est en attente de validation par notre équipe."); textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
            }
        }

        PeppolAboutPanel { width: parent.width }

        PeppolAutoImportCard {
            visible: peppol.hasIdentity
            width: parent.width
            section: peppol
        }

        // The footer.
        Item {
            width: parent.width
            height: 44
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 4
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF023); size: 12; color: ZvTheme.textMuted }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Connexion Peppol sécurisée"); textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
            ZvButton {
                objectName: "peppolDocumentation"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 4
                label: qsTr("Documentation")
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                onClicked: peppol.openDocumentation()
            }
        }
    }
}
