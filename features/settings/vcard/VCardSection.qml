import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The business card: its link, theme swatches and colours, style choices, presentation texts, the details it
// shows and a summary of its social links, saved on demand; beside or below, the live preview.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    property real windowWidth: Window.window ? Window.window.width : width
    readonly property bool sideBySide: windowWidth >= 1280 && width - 32 >= 724
    readonly property bool wide: windowWidth >= 640

    objectName: "vcardSection"
    icon: ZvIcons.solid(0xF2BB)
    title: qsTr("Kelo VCard")
    subtitle: qsTr("Personnalisez votre carte de visite en ligne : couleurs, contenu et réseaux sociaux.")

    VCardSectionState {
        id: card
        objectName: "vcardSectionState"
        context: AppServices.pageContext
        controller: root.controller
        avatarUrl: ShellController.shop && ShellController.shop.avatarUrl ? ShellController.shop.avatarUrl : ""
        onTextsReset: {
            headlineField.text = card.values.headline !== undefined && card.values.headline !== null ? String(card.values.headline) : "";
            bioField.text = card.values.bio !== undefined && card.values.bio !== null ? String(card.values.bio) : "";
        }
    }

    component Heading: ZvLabel {
        property real below: 12
        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
    }

    ZvLoadingState { visible: card.loading; width: parent.width; text: qsTr("Chargement...") }
    OpsErrorState {
        visible: !card.loading && !card.hasCard
        width: parent.width
        message: card.error.length > 0 ? card.error : qsTr("Erreur")
        onRetryRequested: card.load()
    }

    Flow {
        id: layout
        visible: !card.loading && card.hasCard
        width: parent.width
        spacing: 24

        Column {
            id: form
            width: root.sideBySide ? layout.width - 24 - 340 : layout.width
            spacing: 12

            Rectangle {
                width: parent.width
                height: 44
                radius: 12
                color: ZvTheme.surfaceAlt
                border.width: 1
                border.color: ZvTheme.border
                ZvIcon { id: linkIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF0C1); size: 13; color: ZvTheme.accentText }
                ZvLabel {
                    anchors.left: linkIcon.right
                    anchors.leftMargin: 8
                    anchors.right: copyButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.cardUrl
                    elide: Text.ElideRight
                    textStyle: ZvText.xs(ZvTheme.accentText, 500)
                    font.underline: urlHover.hovered
                    ZvHover { id: urlHover; anchors.fill: parent; focusRadius: 4; onTapped: card.context.openUrl(card.cardUrl) }
                }
                ZvButton {
                    id: copyButton
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    size: ZvButtonSize.Sm
                    variant: ZvButtonVariant.Secondary
                    icon: ZvIcons.regular(0xF0C5)
                    label: card.copied ? qsTr("Copié") : qsTr("Copier")
                    onClicked: card.copyUrl()
                }
            }

            Heading { text: qsTr("Thème") }
            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Choisissez un thème prêt à l'emploi ou vos propres couleurs."); textStyle: ZvText.xs(ZvTheme.textMuted) }
            Flow {
                id: swatches
                width: parent.width
                spacing: 12
                readonly property int perRow: root.wide ? 5 : 3
                readonly property real swatchWidth: Math.floor((width - (perRow - 1) * 12) / perRow)
                Repeater {
                    model: card.presets
                    delegate: VCardThemeSwatch {
                        required property var modelData
                        required property int index
                        width: swatches.swatchWidth
                        name: modelData.name
                        colours: [modelData.primary, modelData.secondary]
                        selected: modelData.selected
                        onTapped: card.choosePreset(index)
                    }
                }
                VCardThemeSwatch {
                    width: swatches.swatchWidth
                    name: qsTr("Personnalisé")
                    custom: true
                    colours: card.theme === "custom" ? [VCardRules.hexColor(card.values.primary), VCardRules.hexColor(card.values.secondary)] : []
                    selected: card.theme === "custom"
                    onTapped: card.chooseCustom()
                }
            }
            Flow {
                visible: card.theme === "custom"
                width: parent.width
                spacing: 16
                VCardColorInput { objectName: "vcardPrimary"; label: qsTr("Couleur principale"); value: card.values.primary || ""; onPicked: v => card.update({ "primary": v }) }
                VCardColorInput { objectName: "vcardSecondary"; label: qsTr("Couleur secondaire"); value: card.values.secondary || ""; onPicked: v => card.update({ "secondary": v }) }
            }

            Heading { text: qsTr("Style") }
            Repeater {
                model: card.choiceRows
                delegate: Row {
                    required property var modelData
                    width: form.width
                    spacing: 0
                    ZvLabel { width: 96; anchors.verticalCenter: parent.verticalCenter; text: modelData.label; textStyle: ZvText.xs(ZvTheme.textSecondary, 500) }
                    VCardSegmented {
                        width: form.width - 96
                        options: modelData.options
                        current: modelData.current
                        onChosen: value => { const change = {}; change[modelData.key] = value; card.update(change); }
                    }
                }
            }

            Heading { text: qsTr("Présentation") }
            ZvTextField {
                id: headlineField
                objectName: "vcardHeadline"
                width: parent.width
                label: qsTr("Fonction ou accroche")
                placeholder: qsTr("Ex. Fondateur, Expert-comptable")
                maxLength: 80
                onChanged: value => card.update({ "headline": value })
            }
            ZvTextArea {
                id: bioField
                objectName: "vcardBio"
                width: parent.width
                label: qsTr("À propos ") + "(" + bioField.text.length + "/280)"
                placeholder: qsTr("Quelques mots sur vous ou votre activité")
                minLines: 3
                maxLines: 3
                maxLength: 280
                onChanged: value => card.update({ "bio": value })
            }

            Heading { text: qsTr("Informations affichées") }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: card.toggleRows
                    delegate: VCardToggleTile {
                        required property var modelData
                        width: root.wide ? Math.floor((form.width - 8) / 2) : form.width
                        title: modelData.title
                        description: modelData.description
                        value: modelData.on
                        onToggled: card.toggle(modelData.key)
                    }
                }
            }

            Rectangle {
                id: summary
                width: parent.width
                height: summaryLayout.implicitHeight + 32
                radius: 16
                color: ZvTheme.surfaceAlt
                border.width: 1
                border.color: ZvTheme.border
                Flow {
                    id: summaryLayout
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    Column {
                        width: summaryLayout.width >= 360 ? summaryLayout.width - tiles.width - manage.width - 24 : summaryLayout.width
                        spacing: 2
                        ZvLabel { width: parent.width; text: card.socialsTitle; textStyle: ZvText.sm(ZvTheme.textPrimary, 600); wrapMode: Text.WordWrap }
                        ZvLabel { width: parent.width; text: card.socialsText; textStyle: ZvText.xs(ZvTheme.textMuted); wrapMode: Text.WordWrap }
                    }
                    Row {
                        id: tiles
                        spacing: 6
                        Repeater {
                            model: card.socialTiles
                            delegate: VCardBrandTile { required property var modelData; link: modelData; size: 32; radius: 16 }
                        }
                    }
                    ZvButton {
                        id: manage
                        size: ZvButtonSize.Sm
                        variant: ZvButtonVariant.Secondary
                        icon: ZvIcons.solid(0xF1E0)
                        label: qsTr("Gérer les réseaux")
                        onClicked: if (root.pageState) root.pageState.pick("social")
                    }
                }
            }

            Row {
                anchors.right: parent.right
                spacing: 12
                ZvLabel { visible: card.status.length > 0; anchors.verticalCenter: parent.verticalCenter; text: card.status; textStyle: ZvText.xs(ZvTheme.textMuted) }
                ZvButton { variant: ZvButtonVariant.Secondary; label: qsTr("Annuler les changements"); onClicked: card.reset() }
                ZvButton {
                    objectName: "vcardSave"
                    label: qsTr("Enregistrer")
                    icon: ZvIcons.solid(0xF00C)
                    loading: card.saving
                    enabled: card.dirty && !card.saving
                    onClicked: card.save()
                }
            }
        }

        Column {
            width: root.sideBySide ? 340 : layout.width
            spacing: 12
            ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: qsTr("APERÇU EN DIRECT"); textStyle: ZvText.upper(ZvTheme.textMuted, 11, 0.12, 600) }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(340, parent.width)
                height: 640
                radius: 36
                color: "#FF111827"
                VCardPreview {
                    x: 10
                    y: 10
                    width: parent.width - 20
                    height: 620
                    radius: 26
                    settings: card.values
                    contact: card.contact
                    dark: {
                        const appearance = card.values.appearance !== undefined && card.values.appearance !== null ? String(card.values.appearance) : "auto";
                        return appearance === "dark" || (appearance === "auto" && ZvTheme.isDark);
                    }
                }
            }
        }
    }
}
