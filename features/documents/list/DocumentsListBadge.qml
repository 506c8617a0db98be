import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// One badge after a row's number: an 11 px icon with a tooltip (after 250 ms), or the labelled
// "À revoir" pill. A badge with something to open (the review, a linked document) takes the hand
// cursor and reports tapped(badge).
Item {
    id: root

    // { kind, pill, icon, color, tooltip, linkId, linkTypeId }, as DocRows.badges gives them.
    property var badge: ({})
    readonly property bool tappable: badge.pill === true || (badge.location || "").length > 0

    signal tapped(var badge)

    objectName: "rowBadge_" + (badge.kind || "")
    implicitWidth: badge.pill ? pill.width : 11
    implicitHeight: badge.pill ? pill.height : 11

    Rectangle {
        id: pill
        visible: root.badge.pill === true
        width: pillRow.implicitWidth + 10
        height: 18
        radius: 9
        color: "#FEF3C7"
        border.width: 1
        border.color: "#FCD34D"
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 3
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.badge.icon; size: 9; color: "#D97706" }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("À revoir"); textStyle: ZvText.tiny("#92400E", 600) }
        }
    }
    ZvIcon {
        visible: root.badge.pill !== true
        anchors.centerIn: parent
        icon: root.badge.icon
        size: 11
        color: root.badge.color ? root.badge.color : ZvTheme.textMuted
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        active: root.tappable
        cursorShape: root.tappable ? -1 : Qt.ArrowCursor
        focusRadius: root.badge.pill === true ? 9 : 4
        onTapped: root.tapped(root.badge)
    }
    ZvTooltip {
        text: root.badge.tooltip || ""
    }
}
