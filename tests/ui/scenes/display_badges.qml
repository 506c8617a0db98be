import QtQuick
import Orvantis.Ui

// Badges of every variant (soft and solid) and size, with dots and icons; status badges of the
// known keys and of an unknown one; count bubbles; flags with their fallback.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    readonly property var variants: [
        { name: "success", value: ZvBadgeVariant.Success },
        { name: "danger", value: ZvBadgeVariant.Danger },
        { name: "warning", value: ZvBadgeVariant.Warning },
        { name: "info", value: ZvBadgeVariant.Info },
        { name: "neutral", value: ZvBadgeVariant.Neutral },
        { name: "indigo", value: ZvBadgeVariant.Indigo },
        { name: "purple", value: ZvBadgeVariant.Purple },
        { name: "dark", value: ZvBadgeVariant.Dark },
        { name: "outline", value: ZvBadgeVariant.Outline }
    ]
    readonly property var statuses: ["paid", " PAID ", "overdue", "draft", "sent", "cancelled", "partial", "pending", "validated", "active",
        "inactive", "refunded", "accepted", "refused", "expired", "open", "closed", "processing", "failed", "new", "unpaid", "Custom"]

    // The flows wrap by the width the window gives, before the scene's height is read.
    onWidthChanged: {
        for (const flow of [soft, solid, sizes, statusFlow, counts, flags]) {
            flow.width = width - 48
            flow.forceLayout()
        }
        column.forceLayout()
    }

    component Caption: ZvLabel {
        textStyle: ZvText.upper(ZvTheme.textFaint, 10)
    }

    Column {
        id: column
        x: 24
        y: 24
        spacing: 12

        Caption { text: "SOFT" }
        Flow {
            id: soft
            spacing: 8
            Repeater {
                model: root.variants
                ZvBadge { text: modelData.name; variant: modelData.value }
            }
        }

        Caption { text: "SOLID" }
        Flow {
            id: solid
            spacing: 8
            Repeater {
                model: root.variants
                ZvBadge { text: modelData.name; variant: modelData.value; solid: true }
            }
        }

        Caption { text: "SIZES, DOT, ICON, UPPER CASE, OVERRIDE, ELLIPSIS" }
        Flow {
            id: sizes
            spacing: 8
            ZvBadge { text: "Petit"; size: ZvBadgeSize.Sm; variant: ZvBadgeVariant.Indigo }
            ZvBadge { text: "Moyen"; size: ZvBadgeSize.Md; variant: ZvBadgeVariant.Indigo }
            ZvBadge { text: "Grand"; size: ZvBadgeSize.Lg; variant: ZvBadgeVariant.Indigo }
            ZvBadge { text: "En ligne"; variant: ZvBadgeVariant.Success; dot: true }
            ZvBadge { text: "Point et icône"; variant: ZvBadgeVariant.Warning; dot: true; icon: "fa-solid fa-bolt" }
            ZvBadge { text: "Vérifié"; variant: ZvBadgeVariant.Info; icon: "fa-solid fa-check" }
            ZvBadge { text: "Nouveau"; variant: ZvBadgeVariant.Purple; upperCase: true; size: ZvBadgeSize.Sm }
            ZvBadge { text: "Sur mesure"; backgroundColor: "#FFFDF2F8"; textColor: "#FFDB2777" }
            ZvBadge { width: 90; text: "Un libellé bien trop long"; variant: ZvBadgeVariant.Neutral }
        }

        Caption { text: "STATUS" }
        Flow {
            id: statusFlow
            spacing: 8
            Repeater {
                model: root.statuses
                ZvStatusBadge { status: modelData }
            }
            ZvStatusBadge { status: "paid"; solid: true; icon: "fa-solid fa-check" }
            ZvStatusBadge { status: "overdue"; size: ZvBadgeSize.Lg; solid: true }
        }

        Caption { text: "COUNTS" }
        Flow {
            id: counts
            spacing: 14
            ZvCountBadge { count: 3 }
            ZvCountBadge { count: 42; size: 16 }
            ZvCountBadge { count: 99 }
            ZvCountBadge { count: 120 }
            ZvCountBadge { count: 7; bordered: true }
            ZvCountBadge { count: 12; color: "#FF3A0F65"; size: 16 }
            ZvCountBadge { count: 5; soft: true }
            ZvCountBadge { count: 150; soft: true; bordered: true; color: "#FF4F46E5" }
        }

        Caption { text: "FLAGS" }
        Flow {
            id: flags
            spacing: 10
            ZvFlag { code: "be"; width: 20 }
            ZvFlag { code: " EN"; width: 20 }
            ZvFlag { code: "fr"; width: 28 }
            ZvFlag { code: "nl"; width: 28 }
            ZvFlag { code: "de"; width: 28 }
            ZvFlag { code: "el"; width: 28 }
            ZvFlag { code: "gb-sct"; width: 28 }
            ZvFlag { code: "zz"; width: 28 }
            ZvFlag { code: "us"; width: 40; radius: 6 }
            ZvFlag { code: "ch"; width: 30; height: 30; radius: 15 }
        }
    }
}
