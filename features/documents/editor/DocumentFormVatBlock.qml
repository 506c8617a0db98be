import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The document's VAT regime: the reason, and for a zero-VAT regime the legal article and the
// mention printed on the document. Amber while the lines carry no VAT. The controller applies the
// choices to the lines.
Rectangle {
    id: root

    property var controller: null

    readonly property bool zero: controller ? controller.zeroVatRegime : false
    readonly property string partyWord: controller && controller.isPurchase ? "fournisseur" : "client"

    objectName: "documentFormVatBlock"
    implicitHeight: content.implicitHeight + 28
    radius: 12
    color: zero ? (ZvTheme.isDark ? Qt.rgba(1, 0.984, 0.922, 0.12) : "#FFFBEB") : Qt.alpha(ZvTheme.surfaceAlt, 0.6)
    border.width: 1
    border.color: zero ? "#FDE68A" : ZvTheme.border

    Column {
        id: content
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10

        Row {
            width: parent.width
            spacing: 8
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "fa-solid fa-percent"
                size: 13
                color: root.zero ? "#D97706" : ZvTheme.textMuted
            }
            ZvLabel {
                id: vatTitle
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Régime TVA")
                textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - vatTitle.width - 37
                text: qsTr("Hérité du {client} par défaut, modifiable par document.").replace("{client}", root.partyWord)
                wrapMode: Text.WordWrap
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }

        ZvFormGrid {
            width: parent.width
            columnSpacing: 12
            rowSpacing: 12
            ZvSelect {
                objectName: "documentFormVatReason"
                label: qsTr("Régime")
                placeholder: qsTr("TVA applicable")
                items: root.controller ? root.controller.vatReasons.map(r => ({ value: r.id, label: r.label, subtitle: r.description || "",
                                                                                 icon: r.taxIncluded ? "fa-regular fa-circle-check" : ZvIcons.solid(0xF05E) })) : []
                value: root.controller ? root.controller.vatReasonId : null
                onChanged: v => root.controller.setVatReason(v)
            }
            ZvSelect {
                objectName: "documentFormVatArticle"
                visible: root.zero
                label: qsTr("Article légal")
                placeholder: "Choisir l'article"
                searchable: true
                clearable: true
                items: root.controller ? root.controller.articles.map(a => ({ value: a.id, label: a.article, subtitle: a.label,
                                                                               searchText: [a.article, a.label, a.mention || ""].join(" ") })) : []
                value: root.controller ? root.controller.vatExemptionArticleId : null
                onChanged: v => root.controller.setExemptionArticle(v)
            }
        }

        Item {
            objectName: "documentFormVatMentionBox"
            width: parent.width
            clip: true
            height: root.zero ? mention.implicitHeight + 2 : 0
            visible: height > 0
            Behavior on height { NumberAnimation { duration: 420; easing.type: Easing.Bezier; easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1, 1] } }
            ZvTextArea {
                id: mention
                objectName: "documentFormVatMention"
                y: 2
                width: parent.width
                minLines: 2
                maxLines: 4
                label: qsTr("Mention légale (imprimée sur le document)")
                helperText: qsTr("Les lignes passent à 0 % de TVA ; la mention apparaît dans le résumé et sur le PDF.")
                text: root.controller ? root.controller.exemptionMention : ""
                onChanged: t => root.controller.setExemptionMention(t)
            }
        }
    }
}
