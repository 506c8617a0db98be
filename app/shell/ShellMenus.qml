import QtQuick
import Orvantis.Ui
import Orvantis.App

// The shop menu and the user menu of the sidebar's bottom blocks, opened as dropdown menus
// anchored to the block: beside a collapsed sidebar (placed automatically), above the block
// otherwise. Each opening builds its entries afresh from the shell controller's state; every item
// closes the menu, then runs its action (navigation is the router's replacing go()).
Item {
    id: menus

    property var router: AppRouter
    property var controller: ShellController
    // The entries of the open menu, destroyed when it closes.
    property var made: []
    property var request: null

    function clear() {
        for (let i = 0; i < made.length; ++i)
            made[i].destroy();
        made = [];
    }
    function make(component, properties, action) {
        const entry = component.createObject(menus, properties || {});
        if (action)
            entry.triggered.connect(action);
        made.push(entry);
        return entry;
    }
    function shopIcon(url, active) {
        const border = active ? "#C7D2FE" : "#E5E7EB";
        const text = "import QtQuick; import Orvantis.App; Component { ShopIconBox { size: 28; radius: 8; source: " + JSON.stringify(url.toString()) + "; borderColor: \"" + border + "\" } }";
        const holder = Qt.createQmlObject(text, menus, "shopIcon");
        made.push(holder);
        return holder;
    }
    function open(anchor, entries, collapsed, width, maxHeight) {
        const r = ZvOverlays.menu(anchor, entries, {
                                      "width": width,
                                      "placement": collapsed ? ZvPopoverPlacement.Auto : ZvPopoverPlacement.Above,
                                      "alignRight": false,
                                      "maxHeight": maxHeight
                                  });
        request = r;
        if (r)
            r.completed.connect(() => Qt.callLater(menus.clear));
        return r;
    }

    function showShopMenu(anchor, collapsed, width) {
        clear();
        const c = controller;
        const go = router;
        const entries = [make(sectionComponent, {
                                  "label": "Sélectionner un magasin"
                              })];
        const shops = c.shops || [];
        const current = c.currentShopId;
        for (let i = 0; i < shops.length; ++i) {
            const shop = shops[i];
            const isCurrent = current !== undefined && shop.id === current;
            entries.push(make(itemComponent, {
                                  "objectName": "shopMenuShop" + shop.id,
                                  "label": shop.name,
                                  "selected": isCurrent,
                                  "leading": shopIcon(ShellUi.shopImageUrl(shop), isCurrent),
                                  "trailing": isCurrent ? checkComponent : null
                              }, () => menus.switchShop(c, go, shop.id)));
        }
        if (shops.length === 0)
            entries.push(make(itemComponent, {
                                  "label": c.shopName,
                                  "selected": true,
                                  "enabled": true,
                                  "leading": shopIcon("", true),
                                  "trailing": checkComponent
                              }));
        entries.push(make(dividerComponent));
        entries.push(make(itemComponent, {
                              "objectName": "shopMenuCreate",
                              "label": "Nouvelle entreprise",
                              "icon": "fa-solid fa-circle-plus",
                              "success": true
                          }, () => go.go("/shops/create")));
        entries.push(make(itemComponent, {
                              "objectName": "shopMenuSettings",
                              "label": "Paramètres de l'entreprise",
                              "icon": "fa-solid fa-gear",
                              "iconColor": ZvTheme.textMuted
                          }, () => go.go("/settings/shop/edit")));
        return open(anchor, entries, collapsed, width, 420);
    }

    // Switches (nothing happens on the backend for the current shop), then goes to the dashboard.
    function switchShop(c, go, shopId) {
        const done = () => {
            c.shopSwitched.disconnect(done);
            go.go("/dashboard");
        };
        if (shopId === c.currentShopId) {
            go.go("/dashboard");
            return;
        }
        c.shopSwitched.connect(done);
        c.switchShopFromUi(shopId);
    }

    function showUserMenu(anchor, collapsed, width) {
        clear();
        const c = controller;
        const go = router;
        const entries = [];
        entries.push(make(itemComponent, {
                              "objectName": "userMenuProfile",
                              "label": "Profil utilisateur",
                              "icon": "fa-regular fa-user"
                          }, () => go.go("/profile/edit")));
        entries.push(make(itemComponent, {
                              "objectName": "userMenuSettings",
                              "label": "Paramètres",
                              "icon": "fa-solid fa-gear"
                          }, () => go.go("/settings/shop/edit")));
        entries.push(make(dividerComponent));
        entries.push(make(sectionComponent, {
                              "label": "Support"
                          }));
        entries.push(make(itemComponent, {
                              "objectName": "userMenuTickets",
                              "label": "Tickets",
                              "icon": "fa-solid fa-ticket"
                          }, () => go.go("/tickets")));
        entries.push(make(itemComponent, {
                              "objectName": "userMenuFeedback",
                              "label": "Donnez votre avis",
                              "icon": "fa-regular fa-face-smile",
                              "iconColor": "#EC4899"
                          }, () => ShellUi.openWebPage("/dashboard", "satisfaction=1")));
        entries.push(make(itemComponent, {
                              "objectName": "userMenuReferral",
                              "label": "Parrainer un ami",
                              "icon": "fa-solid fa-gift",
                              "iconColor": "#F59E0B"
                          }, () => ShellUi.openWebPage("/dashboard", "referral=1")));
        if (c.ipAddress !== undefined && c.ipAddress !== null && c.ipAddress !== "") {
            entries.push(make(dividerComponent));
            entries.push(make(customComponent, {
                                  "component": ipRow
                              }));
        }
        entries.push(make(dividerComponent));
        entries.push(make(itemComponent, {
                              "objectName": "userMenuLogout",
                              "label": "Déconnexion",
                              "icon": ZvIcons.solid(0xf2f5), // right-from-bracket
                              "danger": true
                          }, () => menus.logout(c, go)));
        entries.push(make(dividerComponent));
        entries.push(make(customComponent, {
                              "component": simplifiedRow
                          }));
        entries.push(make(dividerComponent));
        entries.push(make(customComponent, {
                              "component": darkModeRow
                          }));
        entries.push(make(dividerComponent));
        entries.push(make(sectionComponent, {
                              "label": "Langue"
                          }));
        entries.push(make(customComponent, {
                              "component": languageRow
                          }));
        return open(anchor, entries, collapsed, width, 560);
    }

    function logout(c, go) {
        const done = () => {
            c.loggedOut.disconnect(done);
            go.go("/login");
        };
        c.loggedOut.connect(done);
        c.logoutFromUi();
    }

    Component {
        id: itemComponent
        ZvMenuItem {}
    }
    Component {
        id: sectionComponent
        ZvMenuSection {}
    }
    Component {
        id: dividerComponent
        ZvMenuDivider {}
    }
    Component {
        id: customComponent
        ZvMenuCustom {}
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
                    sourceComponent: (menus.controller.countryCode || "").length > 0 ? flag : globe
                    Component {
                        id: flag
                        ZvFlag {
                            objectName: "userMenuIpFlag"
                            code: menus.controller.countryCode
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
                    text: menus.controller.ipAddress || ""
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
            property bool on: menus.controller.simplifiedMode
            property bool asked: false
            Component.onCompleted: on = menus.controller.simplifiedMode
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
                    menus.controller.setSimplifiedModeFromUi(v);
                }
            }
            Connections {
                target: menus.controller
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
                        readonly property bool selected: menus.controller.languageCode === modelData.code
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
                            action: () => menus.controller.setLanguageFromUi(langButton.modelData.code)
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
