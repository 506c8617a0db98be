import QtQuick
import Orvantis.Ui
import Orvantis.CustomerGroups

// A group member's round 32 px avatar: the initials of the name ("C" when blank) or the member's picture.
ZvAvatar {
    property var member

    size: 32
    name: member ? member.name : ""
    initials: CustomerGroupsUi.memberInitials(member ? member.name : "")
    imageUrl: member ? CustomerGroupsUi.avatarUrl(member.avatar) : ""
}
