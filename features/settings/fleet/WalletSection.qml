import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The loyalty card for the phone wallet: its code format, images and colours (all changed on the web)
// and a preview of the card.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    function hex(key, fallback) {
        return controller ? (controller.revision, PlaceWalletFields.hexOf(controller.value(key), fallback)) : fallback;
    }
    readonly property bool barcode: controller ? (controller.revision, PlaceWalletFields.usesBarcode(controller.intValue("wallet_code_type"))) : false
    readonly property string labelColour: hex("apple_wallet_label_color", "6366F1")
    readonly property string textColour: hex("apple_wallet_text_color", "FFFFFF")
    readonly property string backColour: hex("apple_wallet_retour_color", "111827")

    objectName: "walletSection"
    icon: ZvIcons.solid(0xF555)
    title: qsTr("Apple Wallet")
    subtitle: qsTr("Gérez les paramètres de vos portefeuilles numériques")

    SettingsSubheading { icon: ZvIcons.solid(0xF029); title: qsTr("Format du code") }
    ZvFormGrid {
        width: parent.width
        WalletCodeOption {
            objectName: "walletCodeQr"
            label: qsTr("QR Code")
            icon: ZvIcons.solid(0xF029)
            selected: !root.barcode
        }
        WalletCodeOption {
            objectName: "walletCodeBarcode"
            label: qsTr("Code-barres (CODE128)")
            icon: ZvIcons.solid(0xF02A)
            selected: root.barcode
        }
    }
    Item { width: 1; height: 8 }
    ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: SettingsFields.webOnlyHint; textStyle: ZvText.xs(ZvTheme.textMuted) }
    Item { width: 1; height: 20 }
    SettingsSubheading { icon: ZvIcons.regular(0xF03E); title: qsTr("Identité visuelle") }
    ZvFormGrid {
        width: parent.width
        WalletImageTile {
            objectName: "walletLogo"
            label: qsTr("Logo marchand")
            hint: qsTr("Taille minimale: 128x128px")
            address: root.controller ? (root.controller.revision, PlaceWalletFields.imageAddress(root.controller.value("apple_wallet_logo"))) : ""
        }
        WalletImageTile {
            objectName: "walletStrip"
            label: qsTr("Image de bannière")
            hint: qsTr("Taille minimale: 1024x512px")
            address: root.controller ? (root.controller.revision, PlaceWalletFields.imageAddress(root.controller.value("apple_wallet_strip_image"))) : ""
        }
    }
    Item { width: 1; height: 20 }
    SettingsSubheading { icon: ZvIcons.solid(0xF1FC); title: qsTr("Couleurs de la marque") }
    ZvFormGrid {
        width: parent.width
        columns: 3
        SettingsColorField { label: qsTr("Couleur principale"); initialValue: root.labelColour; editable: false }
        SettingsColorField { label: qsTr("Couleur secondaire"); initialValue: root.textColour; editable: false }
        SettingsColorField { label: qsTr("Couleur de fond"); initialValue: root.backColour; editable: false }
    }
    Item { width: 1; height: 8 }
    ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: SettingsFields.webOnlyHint; textStyle: ZvText.xs(ZvTheme.textMuted) }
    Item { width: 1; height: 20 }
    ZvLabel { text: qsTr("Aperçu des couleurs"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
    Item { width: 1; height: 8 }
    Rectangle {
        objectName: "walletPreview"
        width: Math.min(340, parent.width)
        height: cardColumn.implicitHeight + 40
        radius: 18
        color: PlaceWalletFields.colourOf(root.backColour)
        Column {
            id: cardColumn
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 8
            ZvLabel {
                objectName: "walletPreviewName"
                width: parent.width
                elide: Text.ElideRight
                text: root.controller ? (root.controller.revision, root.controller.text("name")) : ""
                textFormat: Text.PlainText
                textStyle: ZvText.lg(PlaceWalletFields.colourOf(root.textColour), 700)
            }
            ZvLabel { text: qsTr("CARTE DE FIDÉLITÉ"); textStyle: ZvText.upper(PlaceWalletFields.colourOf(root.labelColour), 11, 0.08, 700) }
            Item { width: 1; height: 8 }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                radius: 12
                color: "#FFFFFFFF"
                ZvIcon {
                    objectName: "walletPreviewCode"
                    anchors.centerIn: parent
                    icon: root.barcode ? ZvIcons.solid(0xF02A) : ZvIcons.solid(0xF029)
                    size: 56
                    color: "#FF111827"
                }
            }
        }
    }
}
