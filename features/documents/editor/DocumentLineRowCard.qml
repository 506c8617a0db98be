import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// A product line as a card on narrow windows: "Ligne {index}" with the total and the actions, the
// product picker, then the fields in a form grid (one column below 560 px).
Column {
    id: root

    property DocumentFormController controller: null
    property LineDraft line: null
    property int index: 0
    property bool advanced: false
    property var pageContext: AppServices.pageContext
    property var issue: null
    property Item dragSpace: null
    readonly property alias handle: handle
    readonly property alias picker: picker
    readonly property var taxItems: controller && line ? DocumentFormLinesView.taxItems(controller.taxRates, line.taxRate) : []

    objectName: "lineProductCard"
    spacing: 10

    Item {
        width: parent.width
        height: 36
        DocumentLineRowHandle {
            id: handle
            space: root.dragSpace
        }
        ZvLabel {
            objectName: "lineCardTitle"
            x: handle.width
            anchors.verticalCenter: parent.verticalCenter
            text: ZvTr.fill(qsTr("Ligne {index}"), { index: root.index + 1 })
            textStyle: ZvText.s13(ZvTheme.textSecondary, 600)
        }
        DocumentLineRowTotal {
            anchors.right: actions.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            line: root.line
            showTtc: false
        }
        DocumentLineRowActions {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            controller: root.controller
            line: root.line
            index: root.index
        }
    }
    DocumentProductPicker {
        id: picker
        objectName: "lineTitlePicker"
        width: parent.width
        compact: false
        text: root.line ? root.line.title : ""
        products: root.controller ? root.controller.products : []
        pageContext: root.pageContext
        linked: root.line !== null && root.line.hasProduct
        errorText: root.issue ? root.issue("title") : ""
        onEdited: value => { root.line.title = value; root.controller.touch(); }
        onPicked: product => root.controller.pickProduct(root.line, product)
        onFreeText: text => root.controller.pickProduct(root.line, null, text)
        onSubmitted: {
            const next = picker.field.editor.nextItemInFocusChain(true);
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason);
        }
    }
    DocumentLineRowBadges {
        width: parent.width
        line: root.line
    }
    // The fields two by two (one column below 560 px); the advanced ones only in the advanced mode.
    Flow {
        id: grid
        readonly property real cellWidth: width >= 560 ? (width - spacing) / 2 : width
        width: parent.width
        spacing: 12
        ZvTextField {
            width: grid.cellWidth
            objectName: "lineQuantityField"
            label: qsTr("Quantité")
            tabStop: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.line ? root.line.quantityText : ""
            placeholder: "1"
            errorText: root.issue ? root.issue("quantity") : ""
            onChanged: value => { root.line.quantityText = value; root.controller.touch(); }
        }
        ZvSelect {
            width: grid.cellWidth
            objectName: "lineUnitSelect"
            visible: root.advanced
            label: qsTr("Unité")
            items: root.controller ? DocumentFormLinesView.unitItems(root.controller.lineAttributes, true) : []
            value: root.line ? root.line.attributeId : null
            onChanged: value => { root.line.attributeId = value; root.controller.touch(); }
        }
        ZvTextField {
            width: grid.cellWidth
            objectName: "linePriceField"
            label: qsTr("Prix unitaire HT")
            tabStop: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.line ? root.line.unitPriceText : ""
            placeholder: "0,00"
            suffixText: "€"
            onChanged: value => { root.line.unitPriceText = value; root.controller.touch(); }
        }
        ZvSelect {
            width: grid.cellWidth
            objectName: "lineVatSelect"
            label: qsTr("TVA")
            enabled: root.controller !== null && !root.controller.zeroVatRegime
            items: root.taxItems
            value: root.line ? root.line.taxRate : null
            onChanged: value => {
                if (value !== null && value !== undefined)
                    root.line.taxRate = value;
                root.controller.touch();
            }
        }
        ZvTextField {
            width: grid.cellWidth
            objectName: "lineDiscountField"
            visible: root.advanced
            label: qsTr("Remise")
            tabStop: true
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.line ? root.line.discountText : ""
            placeholder: "0"
            suffixText: "%"
            onChanged: value => { root.line.discountText = value; root.controller.touch(); }
        }
    }
}
