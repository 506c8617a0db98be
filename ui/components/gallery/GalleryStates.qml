import QtQuick
import Orvantis.Ui

// Section 15: empty and loading states, spinners, loaders and skeletons, avatars in their
// settings (one with the bundled assistant's picture), and flags.
ZvCard {
    id: card

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    padding: 16
    radius: 20

    Column {
        spacing: 20

        ZvFormGrid {
            width: parent.width
            columns: 3
            columnSpacing: 16
            rowSpacing: 16
            minColumnsWidth: 560
            ZvEmptyState {
                icon: ZvIcons.regular(0xf086)
                title: "Sélectionnez une conversation"
                message: "Choisissez une conversation pour commencer à discuter"
                action: Component { ZvButton { label: "Nouvelle conversation"; icon: "add"; onClicked: {} } }
            }
            ZvEmptyState {
                compact: true
                icon: "inbox_outlined"
                title: "Aucun résultat"
                message: "Essayez de modifier vos filtres."
            }
            ZvLoadingState { text: "Chargement..." }
        }
        GalleryWrap {
            gap: 20
            samples: [
                Component { ZvSpinner { size: 24; strokeWidth: 2.5 } },
                Component { ZvSpinner { size: 32; strokeWidth: 2.5; color: "#FF8B5CF6" } },
                Component { ZvDotsLoader { dotSize: 12; spacing: 7 } },
                Component { ZvSkeleton { implicitWidth: 120; implicitHeight: 14; width: 120; height: 14; radius: 8 } },
                Component { ZvSkeleton { implicitHeight: 40; width: 40; height: 40; radius: 8; circle: true } },
                Component { Item { implicitWidth: 200; implicitHeight: lines.implicitHeight; ZvSkeletonLines { id: lines; width: 200 } } }
            ]
        }
        GalleryWrap {
            gap: 14
            samples: [
                Component { ZvAvatar { size: 24; name: "Sophie Martin" } },
                Component { ZvAvatar { size: 36; name: "Sophie Martin"; ring: true } },
                Component { ZvAvatar { size: 32; name: "Atelier Lumen"; muted: true } },
                Component { ZvAvatar { size: 40; name: "Brasserie du Parc"; background: ZvAvatar.colorFor("Brasserie du Parc") } },
                Component {
                    ZvAvatar {
                        size: 44
                        name: "Fiduciaire Peeters"
                        square: true
                        statusColor: "#FF22C55E"
                        gradient: ZvGradients.linear(["#FF10B981", "#FF059669"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    }
                },
                Component {
                    ZvAvatar {
                        size: 48
                        name: "Support"
                        square: true
                        gradient: ZvGradients.linear(["#FF7C3AED", "#FF9333EA"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    }
                },
                Component { ZvAvatar { size: 56; image: ZvAuthKit.assetUrl("assets/brand/avatar_kelo.jpg"); ring: true; statusColor: "#FF22C55E" } },
                Component { ZvAvatar { size: 64; name: "Sophie Martin"; ring: true; ringColor: "#FF818CF8" } }
            ]
        }
        GalleryWrap {
            gap: 12
            samples: [
                Component { ZvFlag { code: "be"; implicitWidth: 28; width: 28; radius: 3 } },
                Component { ZvFlag { code: "fr"; implicitWidth: 28; width: 28; radius: 3 } },
                Component { ZvFlag { code: "lu"; implicitWidth: 28; width: 28; radius: 3 } },
                Component { ZvFlag { code: "nl"; implicitWidth: 28; width: 28; radius: 3 } },
                Component { ZvFlag { code: "de"; implicitWidth: 28; width: 28; radius: 3 } },
                Component { ZvFlag { code: "gb"; implicitWidth: 28; width: 28; radius: 3 } },
                Component { ZvFlag { code: "us"; implicitWidth: 28; width: 28; radius: 3 } },
                Component { ZvFlag { code: "it"; implicitWidth: 28; width: 28; radius: 3 } }
            ]
        }
    }
}
