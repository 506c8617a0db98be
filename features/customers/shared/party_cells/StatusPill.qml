import QtQuick
import Orvantis.Ui

// "Actif" (success, check) or "Archivé" (neutral, archive box).
ZvBadge {
    property bool archived: false
    property string activeLabel: "Actif"
    property string archivedLabel: "Archivé"

    objectName: "statusPill"
    size: ZvBadgeSize.Sm
    text: qsTr(archived ? archivedLabel : activeLabel)
    variant: archived ? ZvBadgeVariant.Neutral : ZvBadgeVariant.Success
    icon: archived ? ZvIcons.solid(0xF187) : ZvIcons.solid(0xF058)
}
