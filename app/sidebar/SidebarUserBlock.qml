import QtQuick
import Orvantis.Ui
import Orvantis.App

// The signed-in user at the foot of the sidebar: avatar (with a crown disc for a role), name and
// role pill or e-mail; a tap asks for the user menu.
Item {
    id: root
    property real progress: 0
    property bool collapsed: false
    property var shop
    signal menuRequested(Item anchor, bool collapsed, real menuWidth)
    readonly property bool hasRole: !!(shop && shop.roleLabel)
    readonly property string displayName: shop ? shop.displayName : ""

    implicitHeight: 36 + 20

    Rectangle {
        // The pale indigo rise of the light theme.
        visible: !ZvTheme.isDark
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFFFFFFF" }
            GradientStop { position: 1; color: "#FFEEF2FF" }
        }
    }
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
        trailingIcon: ZvIcons.solid(0xF142)
        trailingSize: 13
        trailingColor: tap.hovered ? ZvTheme.sidebarActiveText : ZvTheme.textMuted
        leading: Component {
            Item {
                Rectangle {
                    objectName: "userAvatar"
                    anchors.fill: parent
                    radius: 18
                    color: ZvTheme.accentSoft
                    border.width: 2
                    border.color: tap.hovered ? ZvTheme.accentBorder : ZvTheme.border
                    clip: true
                    ZvLabel {
                        anchors.centerIn: parent
                        visible: avatarImage.status !== Image.Ready
                        text: root.displayName.split(" ").filter(w => w.length > 0).slice(0, 2).map(w => w[0].toUpperCase()).join("")
                        textStyle: ZvText.sans(ZvTheme.accentText, 13, 600)
                    }
                    Image {
                        id: avatarImage
                        anchors.fill: parent
                        anchors.margins: 2
                        visible: status === Image.Ready
                        source: root.shop && root.shop.avatarUrl ? ZvMedia.resolve(root.shop.avatarUrl) : ""
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                }
                Rectangle {
                    objectName: "userRoleDisc"
                    visible: root.hasRole
                    width: 16
                    height: 16
                    radius: 8
                    x: parent.width - 14
                    y: parent.height - 14
                    color: "#FFF59E0B"
                    border.width: 1.5
                    border.color: "white"
                    ZvIcon {
                        anchors.centerIn: parent
                        icon: ZvIcons.solid(0xF521)
                        size: 8
                        color: "white"
                    }
                }
            }
        }
        texts: Component {
            Column {
                spacing: 2
                ZvLabel {
                    objectName: "userBlockName"
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.displayName
                    textStyle: ZvText.sans(ZvTheme.sidebarText, 12, 600)
                }
                Rectangle {
                    objectName: "userRolePill"
                    visible: root.hasRole
                    width: rolePill.implicitWidth + 12
                    height: 16
                    radius: 8
                    color: "#FFFEF3C7"
                    Row {
                        id: rolePill
                        anchors.centerIn: parent
                        spacing: 3
                        ZvIcon { icon: ZvIcons.solid(0xF521); size: 9; color: "#FFB45309"; anchors.verticalCenter: parent.verticalCenter }
                        ZvLabel { text: root.hasRole ? root.shop.roleLabel : ""; textStyle: ZvText.sans("#FFB45309", 9, 600) }
                    }
                }
                ZvLabel {
                    objectName: "userBlockEmail"
                    visible: !root.hasRole
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.shop ? root.shop.email : ""
                    textStyle: ZvText.sans(ZvTheme.textMuted, 10)
                }
            }
        }
    }
    ZvHover {
        id: tap
        objectName: "userBlockTap"
        anchors.fill: parent
        onTapped: {
            root.menuRequested(root, root.collapsed, root.collapsed ? 240 : 228)
        }
    }
}
