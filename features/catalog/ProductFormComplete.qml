import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Catalog

// The product form's complete mode: reference, barcode, buy price with the computed margin and
// profit, unit, weight, description, and the active and visible switches.
Column {
    id: root

    property var formState: null
    readonly property var f: formState

    spacing: 16

    ZvDivider { width: parent.width }
    ZvSectionTitle {
        width: parent.width
        title: qsTr("Informations complémentaires")
        subtitle: qsTr("Référence, prix d'achat, description, visibilité.")
        icon: ZvIcons.solid(0xF05A)
        bottomInset: 0
    }
    ZvFormGrid {
        width: parent.width
        minColumnsWidth: 420
        ZvTextField {
            objectName: "productFormReference"
            label: qsTr("Référence (SKU)")
            placeholder: "REF-001"
            text: root.f ? root.f.reference : ""
            onChanged: (value) => root.f.reference = value
        }
        ZvTextField {
            objectName: "productFormBarcode"
            label: qsTr("Code-barres")
            placeholder: "EAN / UPC"
            text: root.f ? root.f.barcode : ""
            onChanged: (value) => root.f.barcode = value
        }
        ZvTextField {
            objectName: "productFormBuyPrice"
            label: qsTr("Prix d'achat HT")
            placeholder: "0,00"
            suffixText: "€"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.f ? root.f.buyPrice : ""
            onChanged: (value) => root.f.buyPrice = value
        }
        ZvTextField {
            objectName: "productFormMargin"
            label: qsTr("Marge")
            readOnly: true
            placeholder: "Calculée automatiquement"
            prefixIcon: ZvIcons.solid(0xF295)
            text: root.f ? root.f.marginText : ""
            helperText: root.f ? root.f.profitCaption : ""
        }
        ZvTextField {
            objectName: "productFormUnit"
            label: qsTr("Unité")
            placeholder: "pièce, heure, kg..."
            text: root.f ? root.f.unit : ""
            onChanged: (value) => root.f.unit = value
        }
        ZvTextField {
            objectName: "productFormWeight"
            label: qsTr("Poids (kg)")
            placeholder: "0,00"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.f ? root.f.weight : ""
            onChanged: (value) => root.f.weight = value
        }
        ZvFormSpan {
            ZvTextArea {
                objectName: "productFormDescription"
                width: parent.width
                label: qsTr("Description")
                minLines: 3
                maxLines: 8
                placeholder: "Description affichée sur les documents"
                text: root.f ? root.f.description : ""
                onChanged: (value) => root.f.description = value
            }
        }
        ZvSwitch {
            objectName: "productFormActive"
            label: qsTr("Produit actif")
            description: qsTr("Proposé dans les documents.")
            value: root.f ? root.f.active : true
            onChanged: (value) => root.f.active = value
        }
        ZvSwitch {
            objectName: "productFormVisible"
            label: qsTr("Visible en ligne")
            description: qsTr("Affiché sur la boutique / le catalogue public.")
            value: root.f ? root.f.visible : true
            onChanged: (value) => root.f.visible = value
        }
    }
}
