import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The "signature" section: the live preview with its actions and the installation help, beside
// the templates and the three quick settings (saved quietly half a second after the last change).
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property alias signature: sig
    readonly property bool wide: width - 32 >= 760

    objectName: "signatureSection"
    icon: ZvIcons.solid(0xF5B7)
    title: qsTr("Signature e-mail")
    subtitle: qsTr("Générez une signature professionnelle à partir de votre profil et de votre marque, puis collez-la dans Mail, Gmail ou Outlook.")

    SignatureSectionState {
        id: sig
        objectName: "signatureSectionState"
        context: AppServices.pageContext
        controller: root.controller
    }
    Component.onDestruction: sig.leave()

    Loader {
        active: sig.loading
        visible: active
        width: parent.width
        sourceComponent: ZvLoadingState { text: qsTr("Chargement…") }
    }
    Loader {
        active: !sig.loading && sig.hasError
        visible: active
        width: parent.width
        sourceComponent: OpsErrorState {
            objectName: "signatureLoadError"
            message: sig.error
            onRetryRequested: sig.load()
        }
    }

    Item {
        id: ready
        visible: !sig.loading && !sig.hasError
        width: parent.width
        height: visible ? (root.wide ? Math.max(previewColumn.implicitHeight, templateColumn.implicitHeight)
                                     : previewColumn.implicitHeight + 16 + templateColumn.implicitHeight) : 0

        Column {
            id: previewColumn
            width: root.wide ? (ready.width - 16) * 2 / 3 : ready.width
            spacing: 12
            Rectangle {
                width: parent.width
                height: band.height + previewFlick.height + 1
                radius: 12
                color: "white"
                border.width: 1
                border.color: ZvTheme.border
                clip: true
                Rectangle {
                    id: band
                    width: parent.width
                    height: 36
                    radius: 12
                    color: ZvTheme.surfaceAlt
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 12; color: ZvTheme.surfaceAlt }
                    ZvLabel { x: 12; anchors.verticalCenter: parent.verticalCenter; text: qsTr("APERÇU"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
                    ZvLabel {
                        objectName: "signatureSaveStatus"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: sig.saving ? qsTr("Enregistrement…") : (sig.dirty ? qsTr("Modifications non enregistrées") : "")
                        textStyle: ZvText.xs(sig.saving ? ZvTheme.textMuted : "#FFD97706", 500)
                    }
                }
                Flickable {
                    id: previewFlick
                    y: band.height
                    x: 1
                    width: parent.width - 2
                    height: preview.implicitHeight + 32
                    contentWidth: preview.implicitWidth + 32
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    SignaturePreview {
                        id: preview
                        x: 16
                        y: 16
                        templateKey: sig.templateKey
                        config: sig.config
                        assets: sig.assets
                    }
                }
            }
            Flow {
                width: parent.width
                spacing: 8
                ZvButton { objectName: "signatureCopy"; label: qsTr("Copier la signature"); icon: ZvIcons.solid(0xF0C5); onClicked: sig.copy() }
                ZvButton { objectName: "signatureOpenEditor"; label: qsTr("Ouvrir l’éditeur"); variant: ZvButtonVariant.Secondary; icon: ZvIcons.solid(0xF044); onClicked: sig.openEditor() }
                ZvButton { objectName: "signatureCopyPage"; label: qsTr("Page de copie"); variant: ZvButtonVariant.Secondary; icon: ZvIcons.solid(0xF35D); onClicked: sig.openCopyPage() }
                ZvButton { objectName: "signatureReset"; label: qsTr("Réinitialiser"); variant: ZvButtonVariant.Ghost; color: ZvTheme.textMuted; icon: ZvIcons.solid(0xF2EA); onClicked: sig.reset() }
            }
            SignatureInstallHelp { width: parent.width }
        }

        Column {
            id: templateColumn
            x: root.wide ? previewColumn.width + 16 : 0
            y: root.wide ? 0 : previewColumn.implicitHeight + 16
            width: root.wide ? ready.width - previewColumn.width - 16 : ready.width
            spacing: 8
            ZvLabel { text: qsTr("MODÈLES"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
            Grid {
                columns: 2
                spacing: 8
                Repeater {
                    // Read again at a switch of language (the engine evaluates a binding that translates again then).
                    model: (qsTr("MODÈLES"), sig.templates)
                    SignatureTemplateTile {
                        required property var modelData
                        objectName: "signatureTemplate_" + modelData.key
                        width: templateColumn.width / 2 - 4
                        label: modelData.label
                        description: modelData.description
                        selected: sig.templateKey === modelData.key
                        onTapped: sig.quick("template", modelData.key)
                    }
                }
            }
            Item { width: 1; height: 4 }
            Rectangle {
                width: parent.width
                height: quickColumn.implicitHeight + 24
                radius: 12
                color: ZvTheme.surface
                border.width: 1
                border.color: ZvTheme.border
                Column {
                    id: quickColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 6
                    ZvSwitch {
                        objectName: "signatureShowPhoto"
                        width: parent.width
                        label: qsTr("Afficher ma photo")
                        value: sig.showProfileImage
                        onChanged: (value) => sig.quick("show_profile_image", value)
                    }
                    Item { width: 1; height: 6 }
                    SignatureQuickLabel { icon: ZvIcons.regular(0xF03E); label: qsTr("Élément de marque") }
                    SignatureSegmented {
                        objectName: "signatureLogoVariant"
                        width: parent.width
                        value: sig.logoVariant
                        options: [["logo", qsTr("Logo")], ["icon", qsTr("Icône")], ["none", qsTr("Aucun")]]
                        onPicked: (value) => sig.quick("logo_variant", value)
                    }
                    Item { width: 1; height: 6 }
                    SignatureQuickLabel { icon: ZvIcons.solid(0xF1E0); label: qsTr("Icônes des réseaux") }
                    SignatureSegmented {
                        objectName: "signatureSocialStyle"
                        width: parent.width
                        value: sig.socialStyle
                        options: [["primary", qsTr("Pastilles")], ["brand", qsTr("Couleurs")], ["mono", qsTr("Sobres")]]
                        onPicked: (value) => sig.quick("social_style", value)
                    }
                }
            }
        }
    }
}
