import QtQuick
import Orvantis.Ui
import Orvantis.Inventory

// One stock row on a phone: name, reference, category and status on the left; the stock in units,
// the average purchase price and the gross profit on the right. Highlighted while hovered.
Rectangle {
    id: root

    property var product: null
    property string symbol: "€"
    readonly property real stock: product ? product.realStock : 0

    signal tapped

    objectName: "inventoryMobileCard"
    implicitHeight: Math.max(left.implicitHeight, right.implicitHeight) + 24
    color: hover.hovered ? ZvTheme.hover : "transparent"

    ZvHover { id: hover; anchors.fill: parent; focusRadius: 0; onTapped: root.tapped() }

    Column {
        id: left
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 32 - right.width - 12
        spacing: 4
        ZvLabel {
            width: parent.width
            text: root.product ? root.product.name : ""
            textFormat: Text.PlainText
            textStyle: ZvText.sm("#4F46E5", 600)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ZvLabel {
            visible: text.length > 0
            width: parent.width
            text: root.product && root.product.reference ? root.product.reference : ""
            textFormat: Text.PlainText
            textStyle: ZvText.xs(ZvTheme.textMuted)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Flow {
            width: parent.width
            spacing: 6
            InventoryCategoryChip { visible: !!(root.product && root.product.category); category: root.product ? root.product.category : null; compact: true }
            InventoryStatusPill { status: root.product ? root.product.stockStatus : ""; compact: true }
        }
    }
    Column {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZvLabel {
            objectName: "inventoryCardStock"
            anchors.right: parent.right
            text: InvFormats.qty(root.stock) + " " + (Math.abs(root.stock) === 1 ? qsTr("unité") : qsTr("unités"))
            textStyle: ZvText.sm(root.stock <= 0 ? "#DC2626" : ZvTheme.textPrimary, 700)
        }
        ZvLabel {
            anchors.right: parent.right
            text: InvFormats.moneyWith(root.product ? root.product.averagePurchasePrice : 0, root.symbol)
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
        ZvLabel {
            anchors.right: parent.right
            text: InvFormats.moneyWith(root.product ? root.product.grossProfit : 0, root.symbol)
            textStyle: ZvText.xs(InvFormats.sign(root.product ? root.product.grossProfit : 0, ZvTheme.isDark, ZvTheme.textSecondary), 500)
        }
    }
}
