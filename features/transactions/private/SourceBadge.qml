import QtQuick
import Orvantis.Ui

// The source badge of a row: a round 28 px icon chip (bank, Stripe, Mollie or internal) under its tooltip. `badge`
// is the row's txSourceBadge description.
OpsIconChip {
    property var badge: ({})

    objectName: "txSourceBadge"
    size: 28
    icon: badge.regular ? ZvIcons.regular(badge.icon || 0xF044) : ZvIcons.solid(badge.icon || 0xF044)
    backgroundColor: badge.background || "#FFDCFCE7"
    iconColor: badge.foreground || "#FF15803D"
    tooltip: badge.tooltip || ""
}
