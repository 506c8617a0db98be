import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A social network's tile: its brand colour, its icon in white and its name as tooltip.
Rectangle {
    id: root

    property var link: ({})
    property real size: 40

    width: size
    height: size
    color: VCardRules.hexColor(link.color)
    ZvIcon { anchors.centerIn: parent; icon: VCardRules.socialIcon(root.link.icon); size: root.size * 0.42; color: "white" }
    ZvTooltip { text: root.link.name !== undefined && root.link.name !== null ? String(root.link.name) : "" }
}
