import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The advanced fields of a product line, under its row or card while the line's drawer is open: the
// detailed description, the accounting code, the purchase price with the margin, the purchase
// category, the internal note and hiding on the PDF. Opening and closing animate its height; its
// fields exist only while it is open or closing, so a closed line costs nothing here.
Item {
    id: root

    property DocumentFormController controller: null
    property LineDraft line: null
    property var issue: null
    readonly property bool open: line !== null && line.advancedOpen

    objectName: "lineDrawer"
    clip: true
    height: open && panelLoader.item ? panelLoader.item.height + 8 : 0
    visible: height > 0
    Behavior on height { NumberAnimation { duration: 420; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1, 1] } }

    function touch() { root.controller.touch(); }

    Loader {
        id: panelLoader
        x: 36
        y: 4
        width: root.width - x
        active: root.open || root.visible
        sourceComponent: panelComponent
    }

    Component {
        id: panelComponent
        Rectangle {
            id: panel
            width: panelLoader.width
            height: content.height + 28
            radius: ZvRadius.rMd
            color: ZvTheme.isDark ? "#0DFFFFFF" : "#FFF8FAFC"
            border.width: 1
            border.color: ZvTheme.border

            Column {
                id: content
                x: 14
                y: 14
                width: panel.width - 28
                spacing: 12

                Item {
                    width: parent.width
                    height: Math.max(drawerTitle.height, notice.height)
                    Row {
                        spacing: 8
                        ZvLabel {
                            id: drawerTitle
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Champs avancés")
                            textStyle: ZvText.s13(ZvTheme.textPrimary, 700)
                        }
                        DocumentFormNoticeApi {
                            id: notice
                            anchors.verticalCenter: parent.verticalCenter
                            message: qsTr("Description, code PCMN, prix d'achat, catégorie, note et masquage : conservés dans le brouillon local, pas encore persistés par l'API mobile (sauf la description, envoyée après l'enregistrement).")
                        }
                    }
                    ZvLabel {
                        objectName: "lineDrawerProductCode"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.line !== null && root.line.productCode.length > 0
                        text: root.line ? ZvTr.fill(qsTr("Code produit {productCode}"), { productCode: root.line.productCode }) : ""
                        textStyle: ZvText.xs11(ZvTheme.textMuted)
                    }
                }
                ZvRichTextEditor {
                    id: descriptionField
                    objectName: "lineDescriptionField"
                    width: parent.width
                    controller: root.line ? root.line.descriptionEditor : null
                    label: qsTr("Description détaillée (sous l'intitulé sur le PDF)")
                    placeholder: qsTr("Détail de la prestation, caractéristiques, mise en forme...")
                    minLines: 2
                    maxLines: 8
                    onChanged: html => { root.line.descriptionHtml = html; root.touch(); }
                }
                // Three columns (one below 760 px): accounting code, purchase price, category; then the note and the switch.
                Flow {
                    id: grid
                    readonly property real cellWidth: width >= 760 ? (width - 2 * spacing) / 3 : width
                    width: parent.width
                    spacing: 12

                    DocumentFormAccountingField {
                        width: grid.cellWidth
                        line: root.line
                        controller: root.controller
                        errorText: root.issue ? root.issue("accounting") : ""
                    }
                    ZvTextField {
                        objectName: "lineCostPriceField"
                        width: grid.cellWidth
                        label: qsTr("Prix d'achat HT")
                        placeholder: "0,00"
                        suffixText: "€"
                        tabStop: true
                        alignment: Text.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: root.line ? root.line.costPriceText : ""
                        helperText: root.line ? root.line.marginHelp : ""
                        onChanged: value => { root.line.costPriceText = value; root.touch(); }
                    }
                    ZvSelect {
                        objectName: "linePurchaseCategorySelect"
                        width: grid.cellWidth
                        label: qsTr("Catégorie d'achat")
                        placeholder: qsTr("Aucune")
                        searchable: true
                        clearable: true
                        items: root.controller ? DocumentFormLinesView.categoryItems(root.controller.purchaseCategories) : []
                        value: root.line ? root.line.purchaseCategoryId : null
                        onChanged: value => { root.line.purchaseCategoryId = value; root.touch(); }
                    }
                    ZvTextField {
                        objectName: "lineNoteField"
                        width: grid.width
                        label: qsTr("Note interne de ligne")
                        placeholder: qsTr("Visible par votre équipe uniquement")
                        tabStop: true
                        text: root.line ? root.line.note : ""
                        onChanged: value => { root.line.note = value; root.touch(); }
                    }
                    ZvSwitch {
                        objectName: "lineHideOnPdfSwitch"
                        width: grid.width
                        label: qsTr("Masquer sur le PDF")
                        description: qsTr("Compté dans les totaux, non imprimé")
                        value: root.line !== null && root.line.hideOnPdf
                        onChanged: value => { root.line.hideOnPdf = value; root.touch(); }
                    }
                }
            }
        }
    }
}
