import QtQuick
import Orvantis.Ui
import Orvantis.Transactions

// The "Type de paiement" cell: "-" without a payment type or bank; else a pill with the bank (its chip, name and
// the IBAN of the matching account), the card (its icon and "Brand •••• 1234") or the payment type (its image or
// icon and name). `cell` is the row's txPaymentTypeCell description.
Item {
    id: root

    property var cell: ({ kind: "none" })
    readonly property string kind: cell.kind || "none"

    objectName: "txPaymentTypeCell"
    width: parent ? parent.width : 210
    implicitHeight: kind === "none" ? dash.implicitHeight : pill.height

    ZvLabel {
        id: dash
        objectName: "txPaymentTypeNone"
        visible: root.kind === "none"
        anchors.verticalCenter: parent.verticalCenter
        text: "-"
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }

    Rectangle {
        id: pill
        objectName: "txPaymentTypePill"
        visible: root.kind !== "none"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(root.width, content.implicitWidth + 16)
        height: content.implicitHeight + 8
        radius: 8
        color: ZvTheme.isDark ? ZvTheme.surface : "#FFF3F4F6"

        Row {
            id: content
            x: 8
            y: 4
            spacing: 6

            // A bank: its chip, its name and the account's IBAN.
            BankChip {
                visible: root.kind === "bank"
                anchors.verticalCenter: parent.verticalCenter
                size: 16
                circle: true
                look: root.cell.chip || ({})
            }
            Column {
                visible: root.kind === "bank"
                anchors.verticalCenter: parent.verticalCenter
                ZvLabel {
                    objectName: "txPaymentTypeBank"
                    width: Math.min(implicitWidth, root.width - 38)
                    text: root.cell.name || ""
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    textStyle: ZvText.sans(ZvTheme.textMuted, 11, 500)
                }
                ZvLabel {
                    objectName: "txPaymentTypeIban"
                    visible: (root.cell.ibanLine || "") !== ""
                    text: root.cell.ibanLine || ""
                    textStyle: ZvText.mono(ZvTheme.textMuted, 8)
                }
            }

            // A card or a payment type: its icon (or image) and text.
            ZvIcon {
                objectName: "txPaymentTypeIcon"
                visible: root.kind === "card" || (root.kind === "type" && (root.cell.image || "") === "")
                anchors.verticalCenter: parent.verticalCenter
                icon: root.cell.iconSet === "brands" ? ZvIcons.brands(root.cell.icon || 0xF09D)
                    : (root.cell.iconSet === "solid" ? ZvIcons.solid(root.cell.icon || 0xF09D) : ZvIcons.regular(root.cell.icon || 0xF09D))
                size: root.kind === "card" ? 13 : 11
                color: (root.cell.iconColor || "") !== "" ? root.cell.iconColor : ZvTheme.textMuted
            }
            ZvRemoteImage {
                visible: root.kind === "type" && (root.cell.image || "") !== ""
                anchors.verticalCenter: parent.verticalCenter
                size: 16
                path: visible ? root.cell.image : null
            }
            ZvLabel {
                objectName: "txPaymentTypeText"
                visible: root.kind === "card" || root.kind === "type"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 38)
                text: root.kind === "card" ? (root.cell.text || "") : (root.cell.name || "")
                elide: Text.ElideRight
                textFormat: Text.PlainText
                textStyle: ZvText.sans(ZvTheme.textMuted, 11, 500)
            }
        }
    }
}
