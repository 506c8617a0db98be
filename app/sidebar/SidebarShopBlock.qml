import QtQuick
import Orvantis.Ui
import Orvantis.App

// The current shop at the foot of the sidebar; a tap asks for the shop menu.
Item {
    id: root
    property real progress: 0
    property bool collapsed: false
    property var shop
    signal menuRequested(Item anchor, bool collapsed, real menuWidth)

    implicitHeight: 36 + 20

    Rectangle {
        width: parent.width
        height: 1
        color: ZvTheme.sidebarDivider
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        radius: 16
        color: tap.hovered ? ZvTheme.hover : "transparent"
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
    SidebarBottomRow {
        x: 8
        y: 12
        width: parent.width - 16
        progress: root.progress
        trailingIcon: ZvIcons.solid(0xF077)
        trailingColor: tap.hovered ? ZvTheme.sidebarActiveText : ZvTheme.textMuted
        leading: Component {
            ShopIconBox {
                objectName: "shopBlockIcon"
                size: 36
                radius: 16
                source: root.shop && root.shop.currentShop ? ShellUi.shopImageUrl(root.shop.currentShop) : ""
            }
        }
        texts: Component {
            Column {
                ZvLabel {
                    objectName: "shopBlockName"
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.shop ? root.shop.shopName : ""
                    textStyle: ZvText.sans(ZvTheme.sidebarText, 12, 600)
                }
                ZvLabel {
                    width: parent.width
                    text: qsTr("Principal")
                    textStyle: ZvText.sans(ZvTheme.textMuted, 10)
                }
            }
        }
    }
    ZvHover {
        id: tap
        objectName: "shopBlockTap"
        anchors.fill: parent
        onTapped: {
            root.menuRequested(root, root.collapsed, root.collapsed ? 240 : 228)
        }
    }
}
