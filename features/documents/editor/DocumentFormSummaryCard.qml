import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// "Résumé": the running totals of the lines (with the discount and one VAT row per rate), the grand
// total, what is already paid on the document and what remains, the VAT legal mention of a
// zero-VAT regime, then the page's buttons (`actions`, one under the other).
ZvCard {
    id: root

    property var controller: null
    property list<Component> actions

    readonly property var figures: controller ? controller.summary : null
    readonly property var totals: figures ? figures.totals : null
    readonly property bool showsMention: controller !== null && controller.zeroVatRegime && controller.legalMention.length > 0

    objectName: "documentFormSummaryCard"
    title: qsTr("Résumé")
    subtitle: figures ? figures.subtitle : ""
    icon: "fa-solid fa-calculator"

    Column {
        width: parent.width
        spacing: 10

        DocumentFormSummaryRow {
            objectName: "documentFormSummaryGross"
            width: parent.width
            icon: "fa-solid fa-receipt"
            label: qsTr("Sous-total HT")
            amount: root.totals ? root.totals.grossHt : 0
        }

        Item {
            objectName: "documentFormSummaryDiscount"
            width: parent.width
            clip: true
            readonly property bool shown: root.totals ? root.totals.hasDiscount : false
            height: shown ? discountRows.implicitHeight : 0
            visible: height > 0
            Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Column {
                id: discountRows
                width: parent.width
                spacing: 10
                DocumentFormSummaryRow {
                    width: parent.width
                    icon: "fa-solid fa-tags"
                    label: qsTr("Remises")
                    amount: root.totals ? -root.totals.discount : 0
                    amountColor: "#16A34A"
                }
                DocumentFormSummaryRow {
                    width: parent.width
                    icon: ZvIcons.solid(0xF52C)
                    label: qsTr("Net HT")
                    amount: root.totals ? root.totals.netHt : 0
                }
            }
        }

        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

        Repeater {
            model: root.totals ? root.totals.vatRows : []
            DocumentFormSummaryRow {
                required property var modelData
                objectName: "documentFormSummaryVat"
                width: parent.width
                icon: "fa-solid fa-percent"
                label: modelData.label
                amount: modelData.amount
            }
        }

        DocumentFormSummaryRow {
            objectName: "documentFormSummaryTotalVat"
            width: parent.width
            visible: root.totals ? root.totals.showTotalVat : false
            label: qsTr("Total TVA")
            amount: root.totals ? root.totals.vat : 0
        }

        Rectangle {
            objectName: "documentFormGrandTotal"
            width: parent.width
            height: 64
            radius: 14
            color: ZvTheme.accentSoft
            border.width: 1
            border.color: ZvTheme.accentBorder
            Column {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                ZvLabel { text: qsTr("TOTAL TTC"); textStyle: ZvText.xs(ZvTheme.accentText, Font.Bold) }
                ZvLabel { text: root.controller ? root.controller.currency : ""; textStyle: ZvText.xxs(ZvTheme.textMuted) }
            }
            ZvCountUp {
                objectName: "documentFormGrandTotalAmount"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                value: root.totals ? root.totals.ttc : 0
                duration: 600
                format: v => DocStatuses.money(v)
                textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold)
            }
        }

        Column {
            objectName: "documentFormSummaryPaid"
            width: parent.width
            spacing: 10
            visible: root.figures ? root.figures.hasPaid : false
            DocumentFormSummaryRow {
                width: parent.width
                icon: "fa-solid fa-circle-check"
                label: qsTr("Déjà payé")
                amount: root.figures ? root.figures.paid : 0
                amountColor: "#16A34A"
            }
            DocumentFormSummaryRow {
                objectName: "documentFormSummaryRemaining"
                width: parent.width
                icon: "fa-solid fa-hourglass-half"
                label: qsTr("Restant dû")
                strong: true
                amount: root.figures ? root.figures.remaining : 0
                amountColor: root.figures && root.figures.remainingDue ? "#DC2626" : "#16A34A"
            }
        }

        Item {
            objectName: "documentFormLegalMention"
            width: parent.width
            clip: true
            height: root.showsMention ? mention.implicitHeight : 0
            visible: height > 0
            Behavior on height { NumberAnimation { duration: 420; easing.type: Easing.OutCubic } }
            Rectangle {
                id: mention
                width: parent.width
                implicitHeight: mentionText.implicitHeight + 20
                radius: 10
                color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.12) : "#FFFBEB"
                border.width: 1
                border.color: "#FDE68A"
                Column {
                    id: mentionText
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 4
                    ZvLabel { text: qsTr("Mention légale TVA"); textStyle: ZvText.xs(ZvTheme.isDark ? "#FCD34D" : "#B45309", Font.Bold) }
                    ZvLabel {
                        width: parent.width
                        text: root.controller ? root.controller.legalMention : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        textStyle: ZvText.xs(ZvTheme.textPrimary)
                    }
                }
            }
        }

        Column {
            objectName: "documentFormSummaryActions"
            width: parent.width
            topPadding: 6
            spacing: 8
            visible: root.actions.length > 0
            Repeater {
                model: root.actions
                Loader {
                    required property var modelData
                    width: parent.width
                    sourceComponent: modelData
                    onLoaded: item.width = Qt.binding(() => width)
                }
            }
        }
    }
}
