import QtQuick
import Orvantis.Ui

// The notice of a shop under the VAT franchise: no periodic return to file, and the mention its invoices carry.
ZvCard {
    id: root

    property string mention

    objectName: "vatFranchiseCard"
    padding: 20

    Row {
        width: parent.width
        spacing: 14
        ZvIconBox {
            size: 44
            icon: ZvIcons.solid(0xF3ED)
            backgroundColor: ZvTheme.isDark ? Qt.rgba(0.06, 0.72, 0.5, 0.18) : "#D1FAE5"
            iconColor: ZvTheme.isDark ? "#34D399" : "#059669"
        }
        Column {
            width: parent.width - 58
            spacing: 6
            ZvLabel { width: parent.width; text: qsTr("Aucune déclaration de TVA à déposer"); wrapMode: Text.WordWrap; textStyle: ZvText.base(ZvTheme.textPrimary, Font.Bold) }
            ZvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Votre boutique relève de la franchise de TVA. Vous ne facturez pas de TVA, vous n'en récupérez pas, et vous n'avez pas de déclaration périodique à remettre.")
                textStyle: ZvText.sm(ZvTheme.textSecondary)
            }
            Row {
                visible: root.mention.length > 0
                width: parent.width
                ZvLabel { id: mentionLead; text: qsTr("Mention portée sur vos factures : "); textStyle: ZvText.sm(ZvTheme.textSecondary) }
                ZvLabel {
                    objectName: "vatFranchiseMention"
                    width: parent.width - mentionLead.width
                    text: root.mention
                    wrapMode: Text.WordWrap
                    textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium)
                }
            }
        }
    }
}
