import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The visual identity: the logo and icon tiles, the two brand colours with their live preview, and
// the pointer to the e-mail signature section.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    objectName: "brandingSection"
    icon: ZvIcons.solid(0xF53F)
    title: qsTr("Logo et identité visuelle")
    subtitle: qsTr("Gérez les éléments visuels de votre marque")

    BrandingSectionState {
        id: branding
        objectName: "brandingSectionState"
        context: AppServices.pageContext
        controller: root.controller
    }

    SettingsSubheading { icon: ZvIcons.regular(0xF03E); title: qsTr("Identité visuelle") }
    ZvFormGrid {
        width: parent.width
        BrandingImageTile {
            objectName: "brandingLogo"
            label: qsTr("Logo principal")
            formatHint: qsTr("PNG, JPG, SVG (max 5 MB)")
            recommendation: qsTr("Format recommandé : PNG, SVG")
            stored: branding.logoStored
            preview: branding.logoPreview
            busy: branding.uploadingLogo
            progress: branding.logoProgress
            onUploadRequested: branding.upload("logo")
            onRemoveRequested: branding.remove("logo")
            accepts: (urls) => branding.acceptsDrop(urls)
            onDropped: (urls) => branding.drop("logo", urls)
        }
        BrandingImageTile {
            objectName: "brandingIcon"
            label: qsTr("Icône de l'entreprise")
            formatHint: qsTr("PNG, JPG, SVG (max 2 MB)")
            recommendation: qsTr("Format carré recommandé")
            cover: true
            stored: branding.iconStored
            preview: branding.iconPreview
            busy: branding.uploadingIcon
            progress: branding.iconProgress
            onUploadRequested: branding.upload("icon")
            onRemoveRequested: branding.remove("icon")
            accepts: (urls) => branding.acceptsDrop(urls)
            onDropped: (urls) => branding.drop("icon", urls)
        }
    }
    Item { width: 1; height: 24 }
    SettingsSubheading { icon: ZvIcons.solid(0xF1FC); title: qsTr("Couleurs de la marque") }
    ZvFormGrid {
        width: parent.width
        SettingsColorField {
            id: mainField
            label: qsTr("Couleur principale")
            initialValue: branding.mainColour
            help: qsTr("Couleur utilisée pour les boutons et éléments principaux")
            onPicked: (digits) => branding.setColour("primary_color", digits)
        }
        SettingsColorField {
            id: secondField
            label: qsTr("Couleur secondaire")
            initialValue: branding.secondaryColour
            help: qsTr("Couleur utilisée pour le texte sur les éléments colorés")
            onPicked: (digits) => branding.setColour("primary_text_color", digits)
        }
    }
    Item { width: 1; height: 16 }
    Rectangle {
        objectName: "brandingPreview"
        width: parent.width
        height: previewColumn.implicitHeight + 32
        radius: 14
        color: ZvTheme.surfaceAlt
        border.color: ZvTheme.border
        Column {
            id: previewColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
            ZvLabel { text: qsTr("Aperçu des couleurs"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
            Flow {
                width: parent.width
                spacing: 12
                // The main colour at the top left running to the secondary one at the bottom right.
                Item {
                    objectName: "brandingBanner"
                    width: Math.min(260, previewColumn.width)
                    height: 56
                    ZvGradientBox {
                        anchors.fill: parent
                        radius: 12
                        gradient: ZvGradients.linear([SettingsFields.previewColour(SettingsFields.colourInput(mainField.current), "6366F1"),
                                                      SettingsFields.previewColour(SettingsFields.colourInput(secondField.current), "8B5CF6")],
                                                     [], Qt.point(-1, -1), Qt.point(1, 1))
                    }
                    ZvLabel { anchors.centerIn: parent; width: parent.width - 24; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                        text: branding.businessName; textFormat: Text.PlainText; textStyle: ZvText.sm("#FFFFFFFF", 700) }
                }
                Rectangle {
                    width: buttonText.implicitWidth + 32
                    height: 40
                    radius: 10
                    color: SettingsFields.previewColour(SettingsFields.colourInput(mainField.current), "6366F1")
                    ZvLabel { id: buttonText; anchors.centerIn: parent; text: qsTr("Bouton exemple"); textStyle: ZvText.sm("#FFFFFFFF", 600) }
                }
            }
        }
    }
    Item { width: 1; height: 24 }
    SettingsSubheading { icon: ZvIcons.solid(0xF5AD); title: qsTr("Signature e-mail") }
    ZvBanner {
        width: parent.width
        variant: ZvBannerVariant.Info
        title: qsTr("Signature e-mail")
        message: qsTr("Créez une signature professionnelle pour vos e-mails : six modèles, votre photo, votre logo ou votre icône, vos réseaux sociaux, et une copie prête à coller dans votre messagerie.")
        action: Component {
            ZvButton {
                objectName: "brandingOpenSignature"
                label: qsTr("Configurer")
                variant: ZvButtonVariant.Outline
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF061)
                onClicked: root.pageState.pick("signature")
            }
        }
    }
}
