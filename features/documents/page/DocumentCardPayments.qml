import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The payments recorded against the document, and the entry point for recording one more
// (every type but receipts).
ZvCard {
    id: card

    property Item page
    readonly property ZvRowsModel rows: page ? page.pageState.transactionRows : null
    readonly property int rowCount: rows ? rows.count : 0
    readonly property real remaining: page && page.detail !== undefined ? page.detail.totals.remaining : 0
    readonly property bool acceptsPayments: page ? page.pageState.type.documentTypeId !== 1 : false

    objectName: "documentCardPayments"
    title: qsTr("Transactions associées")
    icon: "fa-solid fa-money-bill-transfer"
    // On a phone the header keeps its title and these go to the top of the body.
    trailing: card.page && card.page.mobile ? null : headerExtras
    Component {
        id: headerExtras
        Row {
            spacing: 8
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                height: 24
                width: countText.implicitWidth + 16
                radius: 12
                color: ZvTheme.surfaceAlt
                ZvLabel {
                    id: countText
                    anchors.centerIn: parent
                    text: qsTr("{txsCount} paiement(s)").replace("{txsCount}", card.rowCount)
                    textStyle: ZvText.xs(ZvTheme.textSecondary, 600)
                }
            }
            ZvButton {
                objectName: "documentPaymentButton"
                visible: card.acceptsPayments
                anchors.verticalCenter: parent.verticalCenter
                size: ZvButtonSize.Sm
                color: "#16A34A"
                icon: "fa-solid fa-money-bill-wave"
                label: card.remaining > 0.009 ? qsTr("Encaisser") : qsTr("Ajouter un paiement")
                onClicked: card.page.runAction("addPayment")
            }
        }
    }

    Column {
        width: parent.width
        spacing: 0
        Loader {
            active: card.page && card.page.mobile
            visible: active
            sourceComponent: headerExtras
        }
        Item { visible: card.page && card.page.mobile; width: 1; height: 12 }

        Column {
            visible: card.rowCount === 0
            width: parent.width
            spacing: 8
            topPadding: 8
            bottomPadding: 8
            ZvIconBox { anchors.horizontalCenter: parent.horizontalCenter; icon: "fa-solid fa-money-bill-transfer"; size: 44; iconColor: ZvTheme.textMuted; backgroundColor: ZvTheme.surfaceAlt }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Aucune transaction trouvée"); textStyle: ZvText.sm(ZvTheme.textMuted) }
        }

        Repeater {
            model: card.rows
            delegate: Column {
                id: rowItem
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                spacing: 0
                Item {
                    width: parent.width
                    implicitHeight: Math.max(44, texts.implicitHeight) + 20
                    ZvIconBox {
                        id: box
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        size: 40
                        icon: rowItem.modelData.bankAccount ? "fa-solid fa-building-columns" : (rowItem.modelData.iconStyle === "regular" ? ZvIcons.regular(rowItem.modelData.iconCode) : rowItem.modelData.iconStyle === "brands" ? ZvIcons.brands(rowItem.modelData.iconCode) : ZvIcons.solid(rowItem.modelData.iconCode))
                        iconColor: rowItem.modelData.color
                        backgroundColor: Qt.rgba(rowItem.modelData.color.r, rowItem.modelData.color.g, rowItem.modelData.color.b, 0.1)
                    }
                    Column {
                        id: texts
                        anchors.left: box.right
                        anchors.leftMargin: 12
                        anchors.right: amount.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Flow {
                            width: parent.width
                            spacing: 6
                            ZvLabel { text: rowItem.modelData.label; textStyle: ZvText.sm(ZvTheme.textPrimary, 500) }
                            ZvBadge {
                                text: rowItem.modelData.completed ? qsTr("Terminé") : qsTr("En attente")
                                variant: rowItem.modelData.completed ? ZvBadgeVariant.Success : ZvBadgeVariant.Warning
                                size: ZvBadgeSize.Sm
                                icon: rowItem.modelData.completed ? "fa-solid fa-check" : "fa-solid fa-clock"
                            }
                            ZvBadge { visible: rowItem.modelData.bankSync; text: "Bank Sync"; variant: ZvBadgeVariant.Info; size: ZvBadgeSize.Sm; icon: "fa-solid fa-building-columns" }
                            ZvLabel { visible: rowItem.modelData.iban.length > 0; text: "•••• " + rowItem.modelData.iban; textStyle: ZvText.mono(ZvTheme.textMuted, 10) }
                        }
                        Flow {
                            width: parent.width
                            spacing: 10
                            DocumentPageMeta { icon: "fa-regular fa-calendar"; text: rowItem.modelData.moment }
                            DocumentPageMeta { visible: rowItem.modelData.reference.length > 0; icon: ZvIcons.solid(0x23); text: rowItem.modelData.reference }
                            DocumentPageMeta { visible: rowItem.modelData.reason.length > 0; icon: ZvIcons.solid(0xF249); text: rowItem.modelData.reason }
                        }
                    }
                    ZvLabel {
                        id: amount
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: rowItem.modelData.amountText
                        textStyle: ZvText.sm(rowItem.modelData.amount < 0 ? "#DC2626" : ZvTheme.textPrimary, 600)
                    }
                }
                DocumentPageRule { visible: rowItem.index < card.rowCount - 1; width: parent.width }
            }
        }
    }
}
