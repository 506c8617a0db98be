import QtQuick
import Orvantis.Ui

// Section 2: icon buttons in their looks, one badge per variant, then status and special badges.
ZvCard {
    id: card

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    padding: 16
    radius: 20

    function noop() {}

    Column {
        GalleryWrap {
            gap: 10
            samples: [
                Component { ZvIconButton { icon: ZvIcons.regular(0xf0e0); size: 36; tooltip: "Envoyer"; onClicked: card.noop() } },
                Component { ZvIconButton { icon: ZvIcons.regular(0xf06e); size: 36; tooltip: "Voir"; onClicked: card.noop() } },
                Component { ZvIconButton { icon: ZvIcons.solid(0xf019); size: 36; tooltip: "Télécharger"; onClicked: card.noop() } },
                Component { ZvIconButton { icon: ZvIcons.solid(0xf304); size: 32; onClicked: card.noop() } },
                Component { ZvIconButton { icon: ZvIcons.solid(0xf1f8); size: 32; hoverIconColor: "#FFDC2626"; onClicked: card.noop() } },
                Component { ZvIconButton { icon: ZvIcons.solid(0xf142); size: 40; bordered: true; onClicked: card.noop() } },
                Component {
                    ZvIconButton {
                        icon: "notifications_outlined"
                        size: 40
                        bordered: true
                        badge: ZvCountBadge { count: 2; color: "#FFEF4444"; size: 18; maximum: 99; bordered: true }
                        onClicked: card.noop()
                    }
                },
                Component { ZvIconButton { icon: "add"; size: 36; filled: true; onClicked: card.noop() } },
                Component { ZvIconButton { icon: "close"; size: 36; filled: true; backgroundColor: "#FFF3F4F6"; iconColor: "#FF4B5563"; circle: true; onClicked: card.noop() } },
                Component { ZvIconButton { icon: ZvIcons.solid(0xf00c); size: 36; enabled: false } }
            ]
        }
        Item { width: 1; height: 16 }
        // One badge per variant, in the variants' order, showing the variant's name.
        GalleryWrap {
            gap: 10
            samples: [
                Component { ZvBadge { text: "success"; variant: ZvBadgeVariant.Success; size: ZvBadgeSize.Sm } },
                Component { ZvBadge { text: "danger"; variant: ZvBadgeVariant.Danger; size: ZvBadgeSize.Sm } },
                Component { ZvBadge { text: "warning"; variant: ZvBadgeVariant.Warning; size: ZvBadgeSize.Sm } },
                Component { ZvBadge { text: "info"; variant: ZvBadgeVariant.Info; size: ZvBadgeSize.Sm } },
                Component { ZvBadge { text: "neutral"; variant: ZvBadgeVariant.Neutral; size: ZvBadgeSize.Sm } },
                Component { ZvBadge { text: "indigo"; variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm } },
                Component { ZvBadge { text: "purple"; variant: ZvBadgeVariant.Purple; size: ZvBadgeSize.Sm } },
                Component { ZvBadge { text: "dark"; variant: ZvBadgeVariant.Dark; size: ZvBadgeSize.Sm } },
                Component { ZvBadge { text: "outline"; variant: ZvBadgeVariant.Outline; size: ZvBadgeSize.Sm } }
            ]
        }
        Item { width: 1; height: 10 }
        GalleryWrap {
            gap: 10
            samples: [
                Component { ZvStatusBadge { status: "paid"; size: ZvBadgeSize.Md; solid: true } },
                Component { ZvStatusBadge { status: "overdue"; size: ZvBadgeSize.Md; solid: true } },
                Component { ZvStatusBadge { status: "draft"; size: ZvBadgeSize.Md; solid: true } },
                Component { ZvStatusBadge { status: "sent"; size: ZvBadgeSize.Md; solid: true } },
                Component { ZvStatusBadge { status: "cancelled"; size: ZvBadgeSize.Md; solid: true } },
                Component { ZvStatusBadge { status: "partial"; size: ZvBadgeSize.Md; solid: true } },
                Component { ZvStatusBadge { status: "pending"; size: ZvBadgeSize.Md; solid: true } },
                Component { ZvStatusBadge { status: "validated"; size: ZvBadgeSize.Md; solid: true } },
                Component { ZvStatusBadge { status: "active"; size: ZvBadgeSize.Sm; icon: "check_circle" } },
                Component { ZvBadge { text: "Nouveau"; variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm; dot: true; upperCase: true } },
                Component { ZvBadge { text: "BETA"; variant: ZvBadgeVariant.Warning; size: ZvBadgeSize.Sm; upperCase: true } },
                Component { ZvBadge { text: "Factures"; variant: ZvBadgeVariant.Success; size: ZvBadgeSize.Sm; icon: ZvIcons.solid(0xf570) } },
                Component { ZvBadge { text: "Achats"; variant: ZvBadgeVariant.Warning; size: ZvBadgeSize.Sm; icon: ZvIcons.solid(0xf07a) } },
                Component { ZvBadge { text: "7 En retard"; variant: ZvBadgeVariant.Danger; size: ZvBadgeSize.Lg; icon: "schedule" } },
                Component { ZvCountBadge { count: 2; color: "#FFEF4444"; size: 18; maximum: 99; bordered: true } },
                Component { ZvCountBadge { count: 12; color: "#FF3B82F6"; size: 18; maximum: 99; bordered: true } },
                Component { ZvCountBadge { count: 120; color: "#FFEF4444"; soft: true } }
            ]
        }
    }
}
