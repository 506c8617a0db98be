import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The detail panel of one point of sale: its contact data, bank account, receipt texts and flags,
// as the backend holds them. Every field is disabled and nothing is saved: "Enregistrer" is the web
// front end's for now, "Annuler" closes the panel.
Rectangle {
    id: root

    /** The panel's start values (PointOfSaleSectionState.editor). */
    property var editor: ({})
    signal closeRequested()

    readonly property var texts: editor.texts || ({})

    objectName: "storeLocationEditor"
    implicitHeight: column.implicitHeight + 32
    height: implicitHeight
    radius: 14
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border

    component PanelField: ZvTextField {
        property string key
        dense: true
        enabled: false
        text: root.texts[key] || ""
    }
    component SubHeader: Row {
        property var icon
        property color from
        property color to
        property string title
        spacing: 10
        SettingsGradientIcon { size: 28; icon: parent.icon; from: parent.from; to: parent.to }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.title.toUpperCase(); textStyle: ZvText.xs(ZvTheme.textPrimary, 700) }
    }
    component Divider: Rectangle { width: parent.width; height: 1; color: ZvTheme.border }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16

        ZvFormGrid {
            width: parent.width
            PanelField { objectName: "storeEditorName"; key: "name"; label: qsTr("Nom") }
            StoreReadOnlyCode { objectName: "storeEditorCode"; label: qsTr("Code"); hint: qsTr("(non modifiable)"); value: root.editor.code || "-" }
            PanelField { key: "address"; label: qsTr("Adresse") }
            Row {
                spacing: 12
                PanelField { width: (parent.width - 12) * 0.4; key: "postal_code"; label: qsTr("Code postal") }
                PanelField { width: (parent.width - 12) * 0.6; key: "city"; label: qsTr("Ville") }
            }
            PanelField { objectName: "storeEditorPhone"; key: "phone"; label: qsTr("Téléphone"); inputMethodHints: Qt.ImhDialableCharactersOnly }
            PanelField { key: "email"; label: qsTr("Email"); inputMethodHints: Qt.ImhEmailCharactersOnly }
            PanelField { objectName: "storeEditorInvoicePrefix"; visible: root.editor.showPrefix === true; key: "invoice_prefix"; label: qsTr("Préfixe facture"); placeholder: qsTr("Ex: PDV1-FAC-") }
            PanelField { objectName: "storeEditorReceiptPrefix"; visible: root.editor.showPrefix === true; key: "receipt_prefix"; label: qsTr("Préfixe ticket"); placeholder: qsTr("Ex: PDV1-TK-") }
        }

        Divider {}
        SubHeader { icon: ZvIcons.solid(0xF09D); from: "#FF10B981"; to: "#FF059669"; title: qsTr("Compte bancaire du point de vente") }
        ZvLabel {
            width: parent.width
            text: qsTr("Compte utilisé pour le QR de paiement et le ticket caisse. Sélection en temps réel.")
            textStyle: ZvText.xs(ZvTheme.textMuted)
            wrapMode: Text.WordWrap
        }
        Grid {
            id: banks
            objectName: "storeEditorBanks"
            width: parent.width
            columns: width >= 480 ? 2 : 1
            columnSpacing: 10
            rowSpacing: 10
            Repeater {
                model: root.editor.bankChoices || []
                delegate: StoreBankChoice {
                    required property var modelData
                    width: (banks.width - (banks.columns - 1) * 10) / banks.columns
                    selected: modelData.selected
                    title: modelData.title
                    subtitle: modelData.subtitle
                    isDefault: modelData.isDefault
                }
            }
        }
        ZvBanner {
            objectName: "storeEditorNoBank"
            visible: root.editor.hasBankAccounts === false
            width: parent.width
            variant: ZvBannerVariant.Warning
            icon: ZvIcons.material("warning")
            title: qsTr("Aucun compte bancaire actif.")
            message: qsTr("Ajoutez d'abord un compte dans Settings → Bancaire.")
        }

        Divider {}
        SubHeader { icon: ZvIcons.solid(0xF543); from: "#FFF59E0B"; to: "#FFD97706"; title: qsTr("Personnalisation du ticket") }
        PanelField { width: parent.width; key: "receipt_header"; label: qsTr("En-tête (au-dessus des articles)"); placeholder: qsTr("Ex: Bienvenue chez nous !"); minLines: 2; maxLines: 3 }
        PanelField { width: parent.width; key: "receipt_footer"; label: qsTr("Pied de page"); placeholder: qsTr("Ex: Merci de votre visite ! À bientôt."); minLines: 2; maxLines: 3 }
        PanelField { width: parent.width; key: "receipt_extra_text"; label: qsTr("Texte additionnel"); placeholder: qsTr("Ex: TVA réduite · Service compris"); minLines: 2; maxLines: 3 }

        ZvLabel { text: qsTr("AFFICHER SUR LE TICKET"); textStyle: ZvText.xxs(ZvTheme.textMuted, 700) }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.editor.flags || []
                delegate: StoreCheckChip {
                    required property var modelData
                    objectName: "storeEditorFlag_" + modelData.key
                    label: modelData.label
                    value: modelData.value
                }
            }
        }
        ZvLabel { text: qsTr("QR CODE SUR LE TICKET"); textStyle: ZvText.xxs(ZvTheme.textMuted, 700) }
        StoreCheckChip { objectName: "storeEditorQr"; label: qsTr("Activer le QR"); value: root.editor.qrEnabled === true }
        ZvFormGrid {
            width: parent.width
            PanelField { key: "receipt_qr_url"; label: qsTr("Lien (URL)"); placeholder: qsTr("https://g.page/r/{shop}/review"); inputMethodHints: Qt.ImhUrlCharactersOnly }
            PanelField { key: "receipt_qr_label"; label: qsTr("Libellé sous le QR"); placeholder: qsTr("Ex: Laissez un avis") }
        }
        ZvLabel {
            width: parent.width
            text: qsTr("L'upload de logo personnalisé par PdV arrive dans une prochaine mise à jour. En attendant, le logo du shop (configuré dans la section Branding) est utilisé.")
            font.italic: true
            textStyle: ZvText.xs(ZvTheme.textMuted)
            wrapMode: Text.WordWrap
        }
        Row {
            spacing: 8
            StoreWriteHint {
                ZvButton { label: qsTr("Enregistrer"); size: ZvButtonSize.Sm; icon: ZvIcons.solid(0xF00C) }
            }
            ZvButton {
                objectName: "storeEditorCancel"
                label: qsTr("Annuler")
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                onClicked: root.closeRequested()
            }
        }
        ZvLabel {
            width: parent.width
            text: StoreSections.soonHint
            textStyle: ZvText.xs(ZvTheme.textMuted)
            wrapMode: Text.WordWrap
        }
    }
}
