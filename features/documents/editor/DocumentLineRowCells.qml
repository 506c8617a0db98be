import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The numeric cells of a product line, 8 px apart: quantity, unit (advanced), unit price, VAT,
// discount (advanced) and total. Wide: fixed widths under the column header, no labels; compact: the
// cells share the width, each with its label above and aligned on their bottom edges.
Row {
    id: root

    property DocumentFormController controller: null
    property LineDraft line: null
    property bool advanced: false
    property bool labelled: false
    // function(key) → the line's issue text for the key, or "".
    property var issue: null

    readonly property int cellCount: advanced ? 6 : 4
    readonly property real shareWidth: Math.max(0, (width - spacing * (cellCount - 1)) / cellCount)
    readonly property var unitItems: controller ? DocumentFormLinesView.unitItems(controller.lineAttributes, false) : []
    readonly property var taxItems: controller && line ? DocumentFormLinesView.taxItems(controller.taxRates, line.taxRate) : []

    function cellWidth(fixed) { return labelled ? shareWidth : fixed; }
    function touch() { root.controller.touch(); }

    objectName: "lineCells"
    spacing: 8

    component CellLabel: ZvLabel {
        visible: root.labelled
        width: parent ? parent.width : 0
        elide: Text.ElideRight
        font.capitalization: Font.AllUppercase
        textStyle: ZvText.xxs(ZvTheme.textMuted, 700)
    }

    Column {
        objectName: "lineCellQuantity"
        width: root.cellWidth(70)
        anchors.bottom: root.labelled ? parent.bottom : undefined
        spacing: 3
        CellLabel { text: qsTr("Qté") }
        DocumentLineRowNumber {
            objectName: "lineQuantityField"
            width: parent.width
            text: root.line ? root.line.quantityText : ""
            placeholder: "1"
            errorText: root.issue ? root.issue("quantity") : ""
            onChanged: value => { root.line.quantityText = value; root.touch(); }
        }
    }
    Column {
        objectName: "lineCellUnit"
        visible: root.advanced
        width: root.cellWidth(90)
        anchors.bottom: root.labelled ? parent.bottom : undefined
        spacing: 3
        CellLabel { text: qsTr("Unité") }
        ZvSelect {
            objectName: "lineUnitSelect"
            width: parent.width
            compact: true
            items: root.unitItems
            value: root.line ? root.line.attributeId : null
            placeholder: "pc"
            searchable: root.unitItems.length > 8
            menuMinWidth: 200
            onChanged: value => { root.line.attributeId = value; root.touch(); }
        }
    }
    Column {
        objectName: "lineCellPrice"
        width: root.cellWidth(110)
        anchors.bottom: root.labelled ? parent.bottom : undefined
        spacing: 3
        CellLabel { text: qsTr("P.U. HT") }
        DocumentLineRowNumber {
            objectName: "linePriceField"
            width: parent.width
            text: root.line ? root.line.unitPriceText : ""
            placeholder: "0,00"
            suffixText: "€"
            errorText: root.issue ? root.issue("price") : ""
            onChanged: value => { root.line.unitPriceText = value; root.touch(); }
        }
    }
    Column {
        objectName: "lineCellVat"
        width: root.cellWidth(90)
        anchors.bottom: root.labelled ? parent.bottom : undefined
        spacing: 3
        CellLabel { text: qsTr("TVA") }
        Item {
            width: parent.width
            height: vatSelect.height
            ZvSelect {
                id: vatSelect
                objectName: "lineVatSelect"
                width: parent.width
                compact: true
                enabled: root.controller !== null && !root.controller.zeroVatRegime
                items: root.taxItems
                value: root.line ? root.line.taxRate : null
                menuMinWidth: 120
                onChanged: value => {
                    if (value !== null && value !== undefined)
                        root.line.taxRate = value;
                    root.touch();
                }
            }
            ZvTooltip {
                objectName: "lineVatTooltip"
                text: root.controller && root.controller.zeroVatRegime ? qsTr("Régime sans TVA : taux forcé à 0 %") : ""
            }
        }
    }
    Column {
        objectName: "lineCellDiscount"
        visible: root.advanced
        width: root.cellWidth(70)
        anchors.bottom: root.labelled ? parent.bottom : undefined
        spacing: 3
        CellLabel { text: qsTr("Remise") }
        DocumentLineRowNumber {
            objectName: "lineDiscountField"
            width: parent.width
            text: root.line ? root.line.discountText : ""
            placeholder: "0"
            suffixText: "%"
            onChanged: value => { root.line.discountText = value; root.touch(); }
        }
    }
    Item {
        objectName: "lineCellTotal"
        width: root.cellWidth(100)
        height: root.labelled ? totalColumn.height + 8 : totalColumn.height + 9
        anchors.bottom: root.labelled ? parent.bottom : undefined
        Column {
            id: totalColumn
            width: parent.width
            y: root.labelled ? 0 : 9
            spacing: 3
            CellLabel { text: qsTr("Total HT"); horizontalAlignment: Text.AlignRight }
            DocumentLineRowTotal {
                width: parent.width
                line: root.line
            }
        }
    }
}
