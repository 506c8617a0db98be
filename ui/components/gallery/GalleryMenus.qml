import QtQuick
import Orvantis.Ui

// Section 13: the user menu opening downwards, the shop menu opening upwards, the user menu
// opened through ZvOverlays.menu with its defaults, and the shop menu's panel drawn in place.
ZvCard {
    id: card

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    padding: 16
    radius: 20

    // The two switches of the user menu have no callback: tapping their rows changes nothing.
    property list<ZvMenuEntry> userEntries: [
        ZvMenuItem { label: "Profil utilisateur"; icon: ZvIcons.regular(0xf007) },
        ZvMenuItem { label: "Paramètres"; icon: ZvIcons.solid(0xf013) },
        ZvMenuDivider {},
        ZvMenuSection { label: "Support" },
        ZvMenuItem { label: "Tickets"; icon: ZvIcons.solid(0xf145) },
        ZvMenuItem { label: "Donnez votre avis"; icon: ZvIcons.regular(0xf118); iconColor: "#FFEC4899" },
        ZvMenuItem { label: "Parrainer un ami"; icon: ZvIcons.solid(0xf06b); iconColor: "#FFF59E0B" },
        ZvMenuDivider {},
        ZvMenuCustom {
            component: Component {
                Item {
                    implicitWidth: ipRow.width + 16
                    implicitHeight: ipRow.height + 12
                    Row {
                        id: ipRow
                        x: 8
                        y: 6
                        spacing: 8
                        ZvFlag { code: "be"; width: 16; radius: 3; anchors.verticalCenter: parent.verticalCenter }
                        ZvLabel { text: "81.246.12.34"; textStyle: ZvText.mono(ZvTheme.textMuted, 11); anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        },
        ZvMenuDivider {},
        ZvMenuItem { label: "Déconnexion"; icon: ZvIcons.solid(0xf2f5); danger: true },
        ZvMenuDivider {},
        ZvMenuItem {
            objectName: "galleryMenuSimpleMode"
            label: "Mode simplifié"
            icon: ZvIcons.solid(0xe2ca)
            closeOnTap: false
            trailing: Component { ZvSwitch { value: true; enabled: false } }
        },
        ZvMenuItem {
            label: "Mode sombre"
            icon: ZvIcons.regular(0xf186)
            closeOnTap: false
            trailing: Component { ZvSwitch { value: false; enabled: false } }
        },
        ZvMenuDivider {},
        ZvMenuSection { label: "Langue" },
        ZvMenuCustom {
            component: Component {
                Item {
                    implicitWidth: flags.width + 16
                    implicitHeight: flags.height + 12
                    Row {
                        id: flags
                        x: 8
                        y: 6
                        spacing: 10
                        ZvFlag { code: "fr"; width: 22; radius: 3 }
                        ZvFlag { code: "nl"; width: 22; radius: 3 }
                        ZvFlag { code: "us"; width: 22; radius: 3 }
                    }
                }
            }
        }
    ]
    property list<ZvMenuEntry> shopEntries: [
        ZvMenuSection { label: "Sélectionner un magasin" },
        ZvMenuItem {
            label: "Atelier Lumen"
            selected: true
            leading: Component { ZvAvatar { name: "Atelier Lumen"; size: 28; muted: true; square: true } }
        },
        ZvMenuItem {
            label: "Lumen Boutique Gand"
            leading: Component { ZvAvatar { name: "Lumen Boutique Gand"; size: 28; muted: true; square: true } }
        },
        ZvMenuDivider {},
        ZvMenuItem { label: "Nouvelle entreprise"; icon: ZvIcons.solid(0xf055); success: true },
        ZvMenuItem { label: "Paramètres de l'entreprise"; icon: ZvIcons.solid(0xf013); iconColor: "#FF6B7280" }
    ]

    Flow {
        spacing: 16

        ZvDropdownMenu {
            id: userMenu
            objectName: "galleryUserMenu"
            entries: card.userEntries
            menuWidth: 230
            placement: ZvPopoverPlacement.Auto
            alignRight: false
            ZvButton {
                objectName: "galleryUserMenuTrigger"
                label: "Menu utilisateur (ouvre vers le bas)"
                variant: ZvButtonVariant.Secondary
                trailingIcon: "expand_more"
                onClicked: userMenu.open()
            }
        }
        ZvDropdownMenu {
            id: shopMenu
            entries: card.shopEntries
            menuWidth: 230
            placement: ZvPopoverPlacement.Above
            alignRight: false
            ZvButton {
                label: "Sélecteur de magasin (vers le haut)"
                variant: ZvButtonVariant.Secondary
                trailingIcon: "expand_less"
                onClicked: shopMenu.open()
            }
        }
        ZvButton {
            id: showButton
            objectName: "galleryMenuShow"
            label: "Via ZvDropdownMenu.show"
            variant: ZvButtonVariant.Secondary
            onClicked: {
                const list = [];
                for (let i = 0; i < card.userEntries.length; ++i)
                    list.push(card.userEntries[i]);
                ZvOverlays.menu(showButton, list);
            }
        }
        Item {
            width: 240
            height: panel.implicitHeight
            ZvMenuPanel {
                id: panel
                width: parent.width
                entries: {
                    const list = [];
                    for (let i = 0; i < card.shopEntries.length; ++i)
                        list.push(card.shopEntries[i]);
                    return list;
                }
            }
        }
    }
}
