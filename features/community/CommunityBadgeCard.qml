import QtQuick
import Orvantis.Ui
import Orvantis.Community

// One badge as a card: its icon tile, its name with "Obtenu" when earned, its description and XP reward; dimmed when
// not earned; a tap raises the card's tap, for the page to open the badge's page.
ZvCard {
    id: root

    property var badge: ({})

    objectName: "communityBadgeCard"
    opacity: root.badge.earned ? 1 : 0.75
    tappable: true

    Item {
        width: parent.width
        implicitHeight: Math.max(48, texts.height)
        height: implicitHeight
        ZvIconBox {
            id: tile
            size: 48
            radius: 12
            iconSize: 20
            icon: root.badge.glyph
            backgroundColor: CommunityLooks.tile(root.badge.iconColor, root.badge.tileColor, 0.18, ZvTheme.isDark)
            iconColor: root.badge.iconColor
        }
        Column {
            id: texts
            x: 60
            width: parent.width - 60
            spacing: 4
            Flow {
                width: parent.width
                spacing: 6
                ZvLabel { text: root.badge.name; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                CommunityPill {
                    visible: root.badge.earned === true
                    text: qsTr("Obtenu")
                    pillIcon: ZvIcons.solid(0xF00C)
                    fontSize: 10
                    tone: CommunityLooks.tone("#FFECFDF5", "#FF047857", ZvTheme.isDark)
                }
            }
            ZvLabel {
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.badge.description || ""
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
            CommunityPill {
                visible: (root.badge.xp || "").length > 0
                text: root.badge.xp || ""
                fontSize: 10
                tone: CommunityLooks.tone("#FFEEF2FF", "#FF4338CA", ZvTheme.isDark)
            }
        }
    }
}
