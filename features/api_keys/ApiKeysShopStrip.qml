import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.ApiKeys

// The line under the page's title: the current shop's image, "Clés liées à" and the shop's name, and once the keys
// are known their count on an indigo badge.
Item {
    id: root

    property ApiKeysPageState pageState
    readonly property var shop: ShellController.shop
    readonly property string shopName: pageState && pageState.shopName.length > 0 ? pageState.shopName : (shop ? shop.shopName : "")
    readonly property bool counted: pageState !== null && pageState.mode === "ready"

    objectName: "apiKeysShopStrip"
    implicitHeight: 26

    ShopIconBox {
        id: icon
        objectName: "apiKeysShopIcon"
        anchors.verticalCenter: parent.verticalCenter
        size: 26
        radius: 7
        source: root.shop && root.shop.currentShop ? ShellUi.shopImageUrl(root.shop.currentShop) : ""
    }
    ZvLabel {
        id: lead
        x: icon.width + 10
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Clés liées à")
        textStyle: ZvText.sm(ZvTheme.textSecondary)
    }
    ZvLabel {
        id: name
        objectName: "apiKeysShopName"
        x: lead.x + lead.width + 4
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, root.width - x - (badge.visible ? badge.width + 10 : 0)))
        text: root.shopName
        textFormat: Text.PlainText
        textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    ZvBadge {
        id: badge
        objectName: "apiKeysCountBadge"
        visible: root.counted
        x: name.x + name.width + 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.pageState ? root.pageState.countBadge : ""
        variant: ZvBadgeVariant.Indigo
        size: ZvBadgeSize.Sm
    }
}
