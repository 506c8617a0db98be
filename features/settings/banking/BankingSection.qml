import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The banking section: while loading or after a failed load one shell with the loading or error state; once loaded
// the accounts shell (status tiles, automatic reconciliation, accounts panel, information box, feature tiles) over
// the cards shell.
Column {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property alias sectionState: banking
    readonly property bool ready: !banking.loading && !banking.hasError

    objectName: "bankingSection"
    spacing: 24

    BankingSectionState {
        id: banking
        objectName: "bankingSectionState"
        context: AppServices.pageContext
        controller: root.controller
    }

    // Children laid out in a wrapping flow of `columns` columns.
    component Tiles: Flow {
        property int columns: 1
        property real gap: 12
        readonly property real cell: columns < 2 ? width : (width - gap * (columns - 1)) / columns
        spacing: gap
    }

    SettingsSectionShell {
        objectName: "bankingAccountsShell"
        width: parent.width
        icon: ZvIcons.solid(0xF09D)
        title: qsTr("Gestion des comptes bancaires")
        subtitle: qsTr("Gérez vos comptes bancaires et informations de paiement")

        ZvLoadingState { visible: banking.loading; width: parent.width; text: qsTr("Chargement...") }
        OpsErrorState {
            objectName: "bankingError"
            visible: !banking.loading && banking.hasError
            width: parent.width
            message: banking.error
            onRetryRequested: banking.load(false)
        }
        Column {
            id: accountsBody
            visible: root.ready
            width: parent.width
            spacing: 24

            Tiles {
                id: tiles
                objectName: "bankingTiles"
                width: parent.width
                columns: width >= 640 ? 4 : 2
                Repeater {
                    model: [
                        { key: "count", label: qsTr("Comptes"), icon: 0xF19C, color: "#FF6366F1", muted: false },
                        { key: "default", label: qsTr("Compte par défaut"), icon: 0xF005, color: "#FF10B981", muted: !banking.hasDefault },
                        { key: "sepa", label: qsTr("SEPA Ready"), icon: 0xF0EC, color: "#FF3B82F6", muted: banking.accountCount === 0 },
                        { key: "qr", label: qsTr("QR Paiement"), icon: 0xF029, color: "#FF8B5CF6", muted: !banking.hasDefault }
                    ]
                    delegate: Rectangle {
                        id: tile
                        required property var modelData
                        readonly property color tone: modelData.muted ? ZvTheme.textMuted : modelData.color
                        objectName: "bankingTile_" + modelData.key
                        width: tiles.cell
                        height: 84
                        radius: 14
                        color: modelData.muted ? ZvTheme.surfaceAlt : Qt.rgba(tone.r, tone.g, tone.b, ZvTheme.isDark ? 0.12 : 0.06)
                        border.width: 1
                        border.color: modelData.muted ? ZvTheme.border : Qt.rgba(tone.r, tone.g, tone.b, ZvTheme.isDark ? 0.3 : 0.18)
                        Column {
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8
                            Row {
                                spacing: 6
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(tile.modelData.icon); size: 12; color: tile.tone }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: tile.modelData.label; textStyle: ZvText.xs(tile.tone, 600) }
                            }
                            Item {
                                width: parent.width
                                height: 30
                                ZvLabel {
                                    objectName: "bankingTileValue"
                                    visible: tile.modelData.key === "count" || tile.modelData.key === "default"
                                    width: parent.width
                                    height: parent.height
                                    elide: Text.ElideRight
                                    text: tile.modelData.key === "count" ? String(banking.accountCount)
                                        : (banking.hasDefault ? banking.defaultLabel : qsTr("Non défini"))
                                    textStyle: tile.modelData.key === "count" ? ZvText.xxl(ZvTheme.textPrimary, 700) : ZvText.sm(tile.modelData.muted ? ZvTheme.textMuted : ZvTheme.textPrimary, 700)
                                }
                                ZvIcon {
                                    visible: tile.modelData.key === "sepa" || tile.modelData.key === "qr"
                                    anchors.verticalCenter: parent.verticalCenter
                                    icon: tile.modelData.muted ? ZvIcons.solid(0xF05E) : ZvIcons.solid(0xF00C)
                                    size: 20
                                    color: tile.tone
                                }
                            }
                        }
                    }
                }
            }

            BankingPanel {
                objectName: "bankingAutoReconcile"
                width: parent.width
                hasHeader: false
                Item {
                    width: parent.width
                    height: Math.max(reconcileText.implicitHeight, 40)
                    SettingsGradientIcon { id: reconcileIcon; size: 40; icon: ZvIcons.solid(0xF0D0); from: "#FF10B981"; to: "#FF059669" }
                    Column {
                        id: reconcileText
                        anchors.left: reconcileIcon.right
                        anchors.leftMargin: 12
                        anchors.right: reconcileSwitch.left
                        anchors.rightMargin: 12
                        spacing: 4
                        ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Auto-justification bancaire"); textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
                        ZvLabel {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: qsTr("Lie automatiquement une transaction bancaire au document quand le montant et la communication structurée (ou la référence) correspondent avec certitude.")
                            textStyle: ZvText.xs(ZvTheme.textMuted)
                        }
                        ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: SettingsFields.webOnlyHint; textStyle: ZvText.xs(ZvTheme.textFaint) }
                    }
                    ZvSwitch {
                        id: reconcileSwitch
                        objectName: "bankingAutoReconcileSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        value: banking.autoReconcile
                        enabled: false
                    }
                }
            }

            BankingPanel {
                id: accountsPanel
                objectName: "bankingAccountsPanel"
                width: parent.width
                title: qsTr("Comptes bancaires enregistrés")
                subtitle: qsTr("Gérez vos coordonnées bancaires pour les factures")
                from: "#FF6366F1"
                to: "#FF3B82F6"
                tint: "#FFEEF2FF"
                actions: Component {
                    Flow {
                        spacing: 8
                        ZvButton {
                            objectName: "bankingConnectBank"
                            visible: banking.hasStatus
                            label: qsTr("Connecter une banque")
                            size: ZvButtonSize.Sm
                            variant: ZvButtonVariant.Gradient
                            gradient: ZvGradients.linear(["#FF10B981", "#FF059669"])
                            icon: ZvIcons.solid(0xF0C1)
                            onClicked: banking.connectBank()
                        }
                        ZvButton {
                            objectName: "bankingAddAccount"
                            label: qsTr("Ajouter le compte bancaire")
                            size: ZvButtonSize.Sm
                            variant: ZvButtonVariant.Gradient
                            gradient: ZvGradients.linear(["#FF6366F1", "#FF3B82F6"])
                            icon: ZvIcons.solid(0x2B)
                            onClicked: banking.openAccount()
                        }
                    }
                }
                BankingEmptyBlock {
                    objectName: "bankingAccountsEmpty"
                    visible: banking.accountCount === 0
                    width: parent.width
                    icon: ZvIcons.solid(0xF19C)
                    colors: ["#FF6366F1", "#FF3B82F6"]
                    title: qsTr("Aucun compte bancaire")
                    message: qsTr("Ajoutez un compte bancaire pour afficher vos coordonnées sur vos factures.")
                    buttonLabel: qsTr("Ajouter un compte")
                    onTriggered: banking.openAccount()
                }
                Tiles {
                    id: accountGrid
                    visible: banking.accountCount > 0
                    width: parent.width
                    columns: accountsPanel.width >= 900 ? 2 : 1
                    gap: 16
                    Repeater {
                        model: banking.accounts
                        delegate: BankAccountCardItem {
                            required property var modelData
                            width: accountGrid.cell
                            row: modelData
                            section: banking
                        }
                    }
                }
            }

            Rectangle {
                objectName: "bankingInfoBox"
                width: parent.width
                height: infoText.implicitHeight + 32
                radius: 16
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: ZvTheme.isDark ? Qt.rgba(0.23, 0.51, 0.96, 0.14) : "#FFEFF6FF" }
                    GradientStop { position: 1; color: ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.08) : "#FFEEF2FF" }
                }
                border.width: 1
                border.color: ZvTheme.isDark ? Qt.rgba(0.23, 0.51, 0.96, 0.3) : "#FFBFDBFE"
                SettingsGradientIcon { id: infoIcon; x: 16; y: 16; size: 36; icon: ZvIcons.solid(0xF05A); from: "#FF3B82F6"; to: "#FF6366F1" }
                Column {
                    id: infoText
                    anchors.left: infoIcon.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    y: 16
                    spacing: 4
                    ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Coordonnées bancaires"); textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
                    ZvLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: qsTr("Ces informations seront affichées sur vos documents et permettront à vos clients de vous payer.")
                        textStyle: ZvText.xs(ZvTheme.textSecondary)
                    }
                }
            }

            Tiles {
                id: features
                width: parent.width
                columns: width >= 768 ? 3 : 1
                gap: 16
                Repeater {
                    model: [
                        { title: qsTr("Affichage factures"), text: qsTr("Vos coordonnées bancaires s'affichent automatiquement sur vos factures."), icon: 0xF570, color: "#FF6366F1" },
                        { title: qsTr("Paiements QR"), text: qsTr("Code QR généré automatiquement pour faciliter les paiements."), icon: 0xF029, color: "#FF8B5CF6" },
                        { title: qsTr("Virements SEPA"), text: qsTr("Coordonnées validées et compatibles avec les virements européens."), icon: 0xF0EC, color: "#FF3B82F6" }
                    ]
                    delegate: Rectangle {
                        id: feature
                        required property var modelData
                        width: features.cell
                        height: featureColumn.implicitHeight + 32
                        radius: 14
                        color: ZvTheme.surface
                        border.width: 1
                        border.color: ZvTheme.border
                        Column {
                            id: featureColumn
                            x: 16
                            y: 16
                            width: parent.width - 32
                            spacing: 8
                            Rectangle {
                                width: 36
                                height: 36
                                radius: 10
                                color: Qt.rgba(feature.modelData.color.r, feature.modelData.color.g, feature.modelData.color.b, 0.12)
                                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(feature.modelData.icon); size: 15; color: feature.modelData.color }
                            }
                            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: feature.modelData.title; textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
                            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: feature.modelData.text; textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                    }
                }
            }
        }
    }

    SettingsSectionShell {
        objectName: "bankingCardsShell"
        visible: root.ready
        width: parent.width
        icon: ZvIcons.solid(0xF09D)
        title: qsTr("Cartes bancaires")
        subtitle: qsTr("Gérez vos cartes de crédit et de débit")

        BankingPanel {
            id: cardsPanel
            objectName: "bankingCardsPanel"
            width: parent.width
            title: qsTr("Cartes enregistrées")
            subtitle: qsTr("Ajoutez vos cartes de crédit et de débit")
            from: "#FF8B5CF6"
            to: "#FF7C3AED"
            tint: "#FFF5F3FF"
            actions: Component {
                ZvButton {
                    objectName: "bankingAddCard"
                    label: qsTr("Ajouter une carte")
                    size: ZvButtonSize.Sm
                    variant: ZvButtonVariant.Gradient
                    gradient: ZvGradients.linear(["#FF8B5CF6", "#FF7C3AED"])
                    icon: ZvIcons.solid(0x2B)
                    onClicked: banking.openCard()
                }
            }
            BankingEmptyBlock {
                objectName: "bankingCardsEmpty"
                visible: banking.cards.count === 0
                width: parent.width
                icon: ZvIcons.solid(0xF09D)
                colors: ["#FF8B5CF6", "#FF7C3AED"]
                title: qsTr("Aucune carte bancaire")
                message: qsTr("Ajoutez vos cartes de crédit et de débit pour les utiliser dans vos paiements.")
                buttonLabel: qsTr("Ajouter votre première carte")
                onTriggered: banking.openCard()
            }
            Tiles {
                id: cardGrid
                visible: banking.cards.count > 0
                width: parent.width
                columns: cardsPanel.width >= 900 ? 2 : 1
                gap: 16
                Repeater {
                    model: banking.cards
                    delegate: BankCardItem {
                        required property var modelData
                        width: cardGrid.cell
                        row: modelData
                        section: banking
                    }
                }
            }
        }
    }
}
