import QtQuick
import Orvantis.Ui
import Orvantis.Catalog

// The format of the products' import file, shown under the import dialog's box: the columns it
// reads, the note on updates, and the link to the CSV template (which closes the dialog first).
Rectangle {
    id: root

    signal closeRequested
    signal templateRequested

    objectName: "productsImportFormat"
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: ZvTheme.surfaceAlt
    border.color: ZvTheme.border

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 6
        ZvLabel { text: qsTr("Format du fichier"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
        Repeater {
            model: ["id : ID du produit (optionnel, pour mise à jour)", qsTr("name / nom : Nom du produit (obligatoire)"),
                qsTr("reference / ref : Référence produit"), qsTr("category / categorie : Nom de la catégorie"),
                qsTr("sale_price / prix_vente : Prix de vente HT"), qsTr("buy_price / prix_achat : Prix d'achat HT"),
                qsTr("tax / tva : Taux ou nom de la TVA"), qsTr("stock / stock_quantity : Quantité en stock")]
            delegate: ZvLabel {
                required property string modelData
                width: column.width
                wrapMode: Text.WordWrap
                text: "• " + modelData
                textStyle: ZvText.xs(ZvTheme.textSecondary)
            }
        }
        ZvLabel {
            width: column.width
            wrapMode: Text.WordWrap
            font.italic: true
            text: qsTr("Si l'ID existe dans votre boutique, le produit sera mis à jour. Sinon, un nouveau sera créé.")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
        ZvLink {
            objectName: "productsImportTemplate"
            label: qsTr("Télécharger le modèle CSV")
            icon: ZvIcons.solid(0xF019)
            onClicked: { root.closeRequested(); root.templateRequested(); }
        }
    }
}
