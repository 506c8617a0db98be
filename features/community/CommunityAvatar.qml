import QtQuick
import Orvantis.Ui

// A member's picture, else the initial of the trimmed name ("?" without one) on the indigo gradient (grey when muted).
ZvAvatar {
    id: root

    property string displayName
    property string avatarUrl
    readonly property string shownName: displayName.trim().length > 0 ? displayName.trim() : "?"

    name: shownName
    initials: shownName.charAt(0).toUpperCase()
    imageUrl: avatarUrl
    size: 36
}
