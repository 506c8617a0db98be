import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The navigation card of the settings page: the shop's avatar, name, e-mail and Peppol badge over a
// divider, then the navigation (wide), or a selector row that opens and closes it (narrow).
Rectangle {
    id: root

    property ShopSettingsPageState pageState
    property bool wide: true
    property var navObjects: []

    objectName: "shopSettingsNavCard"
    color: ZvTheme.surface
    border.color: ZvTheme.border
    border.width: 1
    radius: 20
    implicitHeight: column.implicitHeight
    height: implicitHeight
    clip: true

    function rebuildEntries() {
        const old = navObjects;
        const next = [];
        const list = pageState ? pageState.navEntries : [];
        for (let i = 0; i < list.length; ++i)
            next.push(entryComponent.createObject(root, list[i]));
        navObjects = next;
        for (let j = 0; j < old.length; ++j)
            old[j].destroy();
    }
    Connections {
        target: root.pageState
        function onNavEntriesChanged() { root.rebuildEntries() }
    }
    Component.onCompleted: rebuildEntries()

    Component {
        id: entryComponent
        ZvSettingsNavEntry { }
    }

    Component {
        id: headerRow
        Row {
            spacing: 12
            ShopAvatar {
                id: avatar
                pageState: root.pageState
            }
            Column {
                width: parent.width - avatar.width - 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ZvLabel {
                    objectName: "shopSettingsShopName"
                    width: parent.width
                    text: root.pageState.shopName
                    textFormat: Text.PlainText
                    textStyle: ZvText.lg(ZvTheme.textPrimary, 600)
                    elide: Text.ElideRight
                }
                ZvLabel {
                    objectName: "shopSettingsShopEmail"
                    visible: text.length > 0
                    width: parent.width
                    text: root.pageState.shopEmail
                    textFormat: Text.PlainText
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                    elide: Text.ElideRight
                }
                ZvBadge {
                    objectName: "shopSettingsPeppolBadge"
                    visible: root.pageState.peppolBadge
                    text: qsTr("Peppol")
                    variant: ZvBadgeVariant.Purple
                    size: ZvBadgeSize.Sm
                    icon: ZvIcons.solid(0xF3ED)
                }
            }
        }
    }

    // Only the form the width asks for is made: the navigation, or the selector row and its menu.
    Column {
        id: column
        width: parent.width

        Loader {
            active: root.wide
            visible: active
            width: parent.width
            sourceComponent: ZvSettingsNav {
                objectName: "shopSettingsNav"
                header: headerRow
                entries: root.navObjects
                selectedKey: root.pageState ? root.pageState.active : ""
                onEntrySelected: (key) => root.pageState.pick(key)
            }
        }

        Loader {
            active: !root.wide
            visible: active
            width: parent.width
            sourceComponent: Column {
                Item {
                    width: parent.width
                    height: narrowHeader.implicitHeight + 32
                    Loader {
                        id: narrowHeader
                        x: 16
                        y: 16
                        width: parent.width - 32
                        sourceComponent: headerRow
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: ZvTheme.divider
                }
                ZvHover {
                    id: selector
                    objectName: "shopSettingsNavSelector"
                    width: parent.width
                    height: 52
                    cursorShape: Qt.PointingHandCursor
                    onTapped: root.pageState.navOpen = !root.pageState.navOpen
                    Rectangle {
                        anchors.fill: parent
                        color: selector.hovered ? ZvTheme.hover : "transparent"
                    }
                    ZvLabel {
                        objectName: "shopSettingsNavLabel"
                        x: 16
                        width: parent.width - 64
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.pageState ? root.pageState.navLabel : ""
                        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                        elide: Text.ElideRight
                    }
                    ZvIcon {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.material("expand_more")
                        size: 20
                        rotation: root.pageState && root.pageState.navOpen ? 180 : 0
                        Behavior on rotation { NumberAnimation { duration: 150 } }
                    }
                }
                ZvSettingsNav {
                    objectName: "shopSettingsNavMenu"
                    visible: root.pageState.navOpen
                    width: parent.width
                    entries: visible ? root.navObjects : []
                    selectedKey: root.pageState ? root.pageState.active : ""
                    onEntrySelected: (key) => root.pageState.pickFromMenu(key)
                }
            }
        }
    }
}
