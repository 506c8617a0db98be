import QtQuick
import Orvantis.Ui
import Orvantis.App

// The shop menu and the user menu of the sidebar's bottom blocks, opened as dropdown menus
// anchored to the block: beside a collapsed sidebar (placed automatically), above the block
// otherwise. Each opening has the menu state build its entries afresh from the shell's state;
// every item closes the menu, then the state runs its action.
Item {
    id: menus

    property var router: AppRouter
    property var controller: ShellController
    property var request: null

    ShellMenuState {
        id: menuState
        controller: menus.controller
    }

    // One kit entry per row of a menu model; a row's object holds the entry of its kind.
    Component {
        id: entryHolder
        QtObject {
        id: holder
        required property string kind
        required property string name
        required property string label
        required property var icon
        required property color iconColor
        required property bool mutedIcon
        required property bool danger
        required property bool success
        required property bool selected
        required property bool shop
        required property url image
        required property string action
        required property string custom

        readonly property QtObject entry: kind === "item" ? itemEntry : kind === "section" ? sectionEntry : kind === "divider" ? dividerEntry : customEntry

        property Component shopIcon: Component {
            ShopIconBox {
                size: 28
                radius: 8
                source: holder.image
                borderColor: holder.selected ? "#C7D2FE" : "#E5E7EB"
            }
        }
        property ZvMenuItem itemEntry: ZvMenuItem {
            objectName: holder.name
            label: holder.label
            icon: holder.icon
            iconColor: holder.mutedIcon ? ZvTheme.textMuted : holder.iconColor
            danger: holder.danger
            success: holder.success
            selected: holder.selected
            leading: holder.shop ? holder.shopIcon : null
            trailing: holder.shop && holder.selected ? checkComponent : null
            onTriggered: {
                if (holder.action.length > 0)
                    menuState.trigger(holder.action);
            }
        }
        property ZvMenuSection sectionEntry: ZvMenuSection {
            label: holder.label
        }
        property ZvMenuDivider dividerEntry: ZvMenuDivider {}
        property ZvMenuCustom customEntry: ZvMenuCustom {
            component: holder.custom === "ip" ? ipRow : holder.custom === "simplified" ? simplifiedRow : holder.custom === "dark" ? darkModeRow : holder.custom === "language" ? languageRow : null
        }
        }
    }

    Instantiator {
        id: shopEntries
        model: menuState.shopMenu
        delegate: entryHolder
    }
    Instantiator {
        id: userEntries
        model: menuState.userMenu
        delegate: entryHolder
    }

    function open(anchor, entries, collapsed, width, maxHeight) {
        const list = [];
        for (let i = 0; i < entries.count; ++i)
            list.push(entries.objectAt(i).entry);
        const r = ZvOverlays.menu(anchor, list, {
                                      "width": width,
                                      "placement": collapsed ? ZvPopoverPlacement.Auto : ZvPopoverPlacement.Above,
                                      "alignRight": false,
                                      "maxHeight": maxHeight,
                                      // The shell's menus are not the page's: a change of page leaves them open.
                                      "outlivesPage": true
                                  });
        request = r;
        return r;
    }

    function showShopMenu(anchor, collapsed, width) {
        menuState.buildShopMenu();
        return open(anchor, shopEntries, collapsed, width, 420);
    }

    function showUserMenu(anchor, collapsed, width) {
        menuState.buildUserMenu();
        return open(anchor, userEntries, collapsed, width, 560);
    }

    Component {
        id: checkComponent
        ZvIcon {
            icon: "fa-solid fa-check"
            size: 12
            color: ZvTheme.accent
        }
    }

    Component {
        id: ipRow
        Item {
            objectName: "userMenuIpRow"
            implicitHeight: 12 + 16
            Row {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: (menus.controller.shop.countryCode || "").length > 0 ? flag : globe
                    Component {
                        id: flag
                        ZvFlag {
                            objectName: "userMenuIpFlag"
                            code: menus.controller.shop.countryCode
                            width: 16
                            height: 12
                            radius: 2
                        }
                    }
                    Component {
                        id: globe
                        ZvIcon {
                            objectName: "userMenuIpGlobe"
                            icon: "fa-solid fa-globe"
                            size: 12
                            color: ZvTheme.textMuted
                        }
                    }
                }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: menus.controller.shop.ipAddress || ""
                    textStyle: ZvText.mono(ZvTheme.textSecondary, 12)
                }
            }
        }
    }

    Component {
        id: simplifiedRow
        Item {
            id: simplified
            objectName: "userMenuSimplifiedRow"
            // Read once when the row first draws; afterwards only taps and the revert change it.
            property bool on: menus.controller.shop.simplifiedMode
            property bool asked: false
            Component.onCompleted: on = menus.controller.shop.simplifiedMode
            implicitHeight: 12 + 24
            ZvIcon {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xe2ca) // wand-magic-sparkles
                size: 13
                color: simplified.on ? "#4F46E5" : "#818CF8"
            }
            ZvLabel {
                x: 8 + 13 + 8
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Mode simplifié")
                textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 500)
            }
            ZvSwitch {
                objectName: "userMenuSimplifiedSwitch"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                value: simplified.on
                onChanged: v => {
                    simplified.on = v;
                    simplified.asked = true;
                    menus.controller.shop.setSimplifiedModeFromUi(v);
                }
            }
            Connections {
                target: menus.controller.shop
                enabled: simplified.asked
                function onSimplifiedModeSaved(stored) {
                    simplified.asked = false;
                    if (!stored)
                        simplified.on = !simplified.on;
                }
            }
        }
    }

    Component {
        id: darkModeRow
        Item {
            objectName: "userMenuDarkRow"
            readonly property bool dark: ShellUi.darkMode
            implicitHeight: 12 + 24
            ZvIcon {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                icon: parent.dark ? "fa-regular fa-sun" : "fa-regular fa-moon"
                size: 13
                color: parent.dark ? "#FBBF24" : "#818CF8"
            }
            ZvLabel {
                objectName: "userMenuDarkLabel"
                x: 8 + 13 + 8
                anchors.verticalCenter: parent.verticalCenter
                text: parent.dark ? qsTr("Mode clair") : qsTr("Mode sombre")
                textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 500)
            }
            ZvSwitch {
                objectName: "userMenuDarkSwitch"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                value: parent.dark
                onChanged: v => ShellUi.setDarkMode(v)
            }
        }
    }

    Component {
        id: languageRow
        Item {
            objectName: "userMenuLanguageRow"
            implicitHeight: 12 + 32
            Row {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Repeater {
                    model: [{
                            "code": "fr",
                            "flag": "fr",
                            "name": qsTr("Français")
                        }, {
                            "code": "nl",
                            "flag": "nl",
                            "name": qsTr("Nederlands")
                        }, {
                            "code": "en",
                            "flag": "us",
                            "name": qsTr("English")
                        }, {
                            "code": "de",
                            "flag": "de",
                            "name": qsTr("Deutsch")
                        }]
                    delegate: Rectangle {
                        id: langButton
                        required property var modelData
                        readonly property bool selected: menus.controller.shop.languageCode === modelData.code
                        objectName: "userMenuLanguage_" + modelData.code
                        width: 32
                        height: 32
                        radius: 8
                        color: selected ? (ZvTheme.isDark ? ZvTheme.accentSoft : "#E0E7FF") : (langHover.hovered ? ZvTheme.hover : "transparent")
                        border.width: selected ? 2 : 0
                        border.color: "#818CF8"
                        ZvFlag {
                            anchors.centerIn: parent
                            width: 20
                            height: 20
                            radius: 3
                            code: langButton.modelData.flag
                            opacity: langButton.selected || langHover.hovered ? 1 : 0.7
                        }
                        ZvHover {
                            id: langHover
                            anchors.fill: parent
                            onTapped: menus.controller.shop.setLanguageFromUi(langButton.modelData.code)
                        }
                        ZvTooltip {
                            text: langButton.modelData.name
                        }
                    }
                }
            }
        }
    }
}
