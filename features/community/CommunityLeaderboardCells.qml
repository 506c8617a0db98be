import QtQuick
import Orvantis.Ui
import Orvantis.Community

// The cells of one leaderboard line (or of its header): rank 40 px, member ×3, level, XP, and on wide windows reputation and badges.
Item {
    id: root

    property bool header: false
    property bool wide: true
    property var row: ({})
    readonly property int shares: wide ? 7 : 5
    readonly property real share: Math.max(0, width - 40 - 32) / shares

    function headText(text) { return text.toUpperCase(); }

    ZvLabel {
        x: 16
        width: 40
        anchors.verticalCenter: parent.verticalCenter
        text: root.header ? "#" : (root.row.rank || "")
        textStyle: root.header ? ZvText.xs(ZvTheme.tableHeaderText, Font.DemiBold) : ZvText.sans(ZvTheme.textPrimary, root.row.medal ? 16 : 13, Font.DemiBold)
    }
    Row {
        x: 56
        width: root.share * 3
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        CommunityAvatar { visible: !root.header; displayName: root.row.name || ""; avatarUrl: root.row.avatarUrl || ""; size: 32 }
        ZvLabel {
            width: parent.width - (root.header ? 0 : 42)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: root.header ? root.headText(qsTr("Mon profil")) : (root.row.name || "")
            textStyle: root.header ? ZvText.xs(ZvTheme.tableHeaderText, Font.DemiBold) : ZvText.sm(ZvTheme.textPrimary, Font.Medium)
        }
    }
    Item {
        x: 56 + root.share * 3
        width: root.share
        height: parent.height
        CommunityPill {
            visible: !root.header
            anchors.centerIn: parent
            text: root.row.level || ""
            fontSize: 11
            tone: CommunityLooks.tone("#FFEEF2FF", "#FF4F46E5", ZvTheme.isDark)
        }
        ZvLabel { visible: root.header; anchors.centerIn: parent; text: root.headText(qsTr("Niveau")); textStyle: ZvText.xs(ZvTheme.tableHeaderText, Font.DemiBold) }
    }
    Repeater {
        model: root.wide ? 3 : 1
        delegate: ZvLabel {
            required property int index
            x: 56 + root.share * (4 + index)
            width: root.share
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            // A phone's narrow column takes its title on two lines.
            wrapMode: root.header ? Text.WordWrap : Text.NoWrap
            text: root.header ? root.headText([qsTr("Points XP"), qsTr("Réputation"), qsTr("Badges")][index]) : ([root.row.xp, root.row.reputation, root.row.badges][index] || "")
            textStyle: root.header ? ZvText.xs(ZvTheme.tableHeaderText, Font.DemiBold) : (index === 0 ? ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) : ZvText.sm(ZvTheme.textMuted))
        }
    }
}
