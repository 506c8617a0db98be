import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The public company page: its activation, address and description (changed on the web), its four
// brand colours (each complete colour saved after the controller's pause) and their live preview.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    function hex(key, fallback) {
        return controller ? (controller.revision, PlaceWalletFields.hexOf(controller.value(key), fallback)) : fallback;
    }
    readonly property string primary: hex("primary_color", "6366F1")
    readonly property string secondary: hex("primary_text_color", "8B5CF6")
    readonly property string bodyText: hex("body_text_color", "1F2937")
    readonly property string link: hex("link_color", "6366F1")
    readonly property string address: PlaceWalletFields.placeAddress(controller ? (controller.revision, controller.text("slug")) : "")

    objectName: "placeSection"
    icon: ZvIcons.solid(0xF3C5)
    title: qsTr("Paramètres Place")
    subtitle: qsTr("Gérez votre page entreprise publique")

    SettingsSubheading { icon: ZvIcons.solid(0xF011); title: qsTr("Statut Place") }
    SettingsSwitch {
        width: parent.width
        controller: root.controller
        key: "website_enabled"
        label: qsTr("Activer Place")
        help: qsTr("Page dédiée à votre entreprise accessible à la communauté Orvantis")
    }
    Item { width: 1; height: 20 }
    SettingsSubheading { icon: ZvIcons.solid(0xF0C1); title: qsTr("Structure des URL") }
    Rectangle {
        width: parent.width
        height: urlColumn.implicitHeight + 24
        radius: 12
        color: ZvTheme.surfaceAlt
        border.color: ZvTheme.border
        Column {
            id: urlColumn
            x: 12
            y: 12
            width: parent.width - 24 - copyButton.width - 8
            spacing: 6
            ZvLabel { text: qsTr("Format des URL"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
            TextEdit {
                objectName: "placeAddress"
                width: parent.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                textFormat: TextEdit.PlainText
                text: root.address
                color: ZvTheme.textPrimary
                font.family: "monospace"
                font.pixelSize: 13
            }
        }
        ZvIconButton {
            id: copyButton
            objectName: "placeCopyAddress"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            size: 34
            icon: ZvIcons.regular(0xF0C5)
            tooltip: qsTr("Copier l'URL")
            onClicked: {
                PlaceWalletFields.copy(root.address);
                ZvToasts.show(qsTr("URL copiée !"), ZvToasts.Success);
            }
        }
    }
    Item { width: 1; height: 16 }
    SettingsTextField {
        width: parent.width
        controller: root.controller
        key: "website_description"
        label: qsTr("Description du site")
        placeholder: qsTr("Décrivez votre entreprise, vos services...")
        help: qsTr("Utilisez cette description pour le référencement (SEO)")
        maxLines: 5
        webOnly: true
    }
    Item { width: 1; height: 20 }
    SettingsSubheading { icon: ZvIcons.solid(0xF1FC); title: qsTr("Couleurs de la marque") }
    ZvFormGrid {
        width: parent.width
        SettingsColorField {
            objectName: "placeColour_primary_color"
            label: qsTr("Couleur principale")
            initialValue: root.primary
            onPicked: (digits) => root.controller.setField("primary_color", "#" + digits)
        }
        SettingsColorField {
            objectName: "placeColour_primary_text_color"
            label: qsTr("Couleur secondaire")
            initialValue: root.secondary
            onPicked: (digits) => root.controller.setField("primary_text_color", "#" + digits)
        }
        SettingsColorField {
            objectName: "placeColour_body_text_color"
            label: qsTr("Couleur du texte")
            initialValue: root.bodyText
            onPicked: (digits) => root.controller.setField("body_text_color", "#" + digits)
        }
        SettingsColorField {
            objectName: "placeColour_link_color"
            label: qsTr("Couleur des liens")
            initialValue: root.link
            onPicked: (digits) => root.controller.setField("link_color", "#" + digits)
        }
    }
    Item { width: 1; height: 20 }
    ZvLabel { text: qsTr("Aperçu des couleurs"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
    Item { width: 1; height: 8 }
    Rectangle {
        objectName: "placePreview"
        width: parent.width
        height: previewColumn.implicitHeight + 32
        radius: 14
        color: "#FFFFFFFF"
        border.color: ZvTheme.border
        Column {
            id: previewColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            ZvLabel {
                objectName: "placePreviewName"
                width: parent.width
                elide: Text.ElideRight
                text: PlaceWalletFields.placePreviewName(root.controller ? (root.controller.revision, root.controller.text("name")) : "")
                textFormat: Text.PlainText
                textStyle: ZvText.base(PlaceWalletFields.colourOf(root.bodyText), 700)
            }
            Rectangle {
                objectName: "placePreviewButton"
                width: sampleText.implicitWidth + 32
                height: 38
                radius: 10
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: PlaceWalletFields.colourOf(root.primary) }
                    GradientStop { position: 1; color: PlaceWalletFields.colourOf(root.secondary) }
                }
                ZvLabel { id: sampleText; anchors.centerIn: parent; text: qsTr("Exemple bouton"); textStyle: ZvText.sm("#FFFFFFFF", 600) }
            }
            ZvLabel {
                objectName: "placePreviewLink"
                text: qsTr("Exemple lien")
                textStyle: ZvText.sans(PlaceWalletFields.colourOf(root.link), 14, 500, 0, 0, true)
            }
        }
    }
}
