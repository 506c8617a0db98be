import QtQuick
import Orvantis.Ui
import Orvantis.Community

// A badge as a pill: its icon, its name when asked, in the badge's own colours.
CommunityPill {
    id: root

    property var badge: null
    property bool showName: true
    property bool small: false

    text: root.showName && root.badge ? root.badge.name : ""
    pillIcon: root.badge ? CommunityLooks.badgeIcon(root.badge) : null
    tone: root.badge ? CommunityLooks.badgeTone(root.badge.iconColor, root.badge.bgColor, ZvTheme.isDark) : null
    rounded: !root.small
    fontSize: root.small ? 10 : 12
}
