import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The currency and totals of the document, with what is paid and what remains.
ZvCard {
    id: card

    property Item page
    readonly property var totals: page && page.detail !== undefined ? page.detail.totals : null

    objectName: "documentCardAmounts"
    title: qsTr("Devise & Montants")
    icon: "fa-solid fa-euro-sign"

    component AmountRow: Item {
        property string label
        property string value
        property bool strong: false
        property color valueColor: ZvTheme.textPrimary
        width: parent.width
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)
        ZvLabel {
            id: labelText
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            textStyle: parent.strong ? ZvText.sm(ZvTheme.textPrimary, 600) : ZvText.sm(ZvTheme.textSecondary)
        }
        ZvLabel {
            id: valueText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: parent.value
            textStyle: parent.strong ? ZvText.lg(parent.valueColor, 700) : ZvText.sm(parent.valueColor, 500)
        }
    }

    Column {
        width: parent.width
        spacing: 10
        AmountRow { label: qsTr("Devise"); value: qsTr("EUR (€)") }
        AmountRow { label: qsTr("Total HT"); value: DocStatuses.money(card.totals ? card.totals.totalHt : 0) }
        AmountRow { label: qsTr("TVA"); value: DocStatuses.money(card.totals ? card.totals.totalTax : 0) }
        DocumentPageRule { width: parent.width }
        AmountRow { objectName: "documentAmountTotal"; label: qsTr("Total TTC"); value: DocStatuses.money(card.totals ? card.totals.total : 0); strong: true }
        AmountRow { label: qsTr("Payé"); value: DocStatuses.money(card.totals ? card.totals.totalPaid : 0); valueColor: "#16A34A" }
        AmountRow {
            objectName: "documentAmountRemaining"
            label: qsTr("Restant dû")
            value: DocStatuses.money(card.totals ? card.totals.remaining : 0)
            valueColor: card.totals && card.totals.remaining > 0.009 ? "#EA580C" : "#16A34A"
        }
    }
}
