import QtQuick
import Orvantis.Ui
import Orvantis.Community

// One topic of a category: the author's avatar, the marks (pinned, resolved, locked) before the title, the author,
// category and age below it, and on wider windows the replies and views counters. A tap raises the row's tapped, for
// the page to open the topic.
CommunityRow {
    id: root

    property var topic: ({})
    readonly property bool wide: !ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)

    objectName: "communityTopicRow"

    Item {
        width: parent.width
        height: Math.max(40, lines.height)

        CommunityAvatar { id: avatar; size: 36; displayName: root.topic.authorName || ""; avatarUrl: root.topic.authorAvatar || "" }
        Column {
            id: lines
            x: 48
            width: parent.width - x - (counters.visible ? counters.width + 12 : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Row {
                width: parent.width
                spacing: 6
                Repeater {
                    model: [
                        { shown: root.topic.pinned === true, icon: ZvIcons.solid(0xF08D), bg: "#FFFFFBEB", fg: "#FFB45309", name: "pinned" },
                        { shown: root.topic.resolved === true, icon: ZvIcons.regular(0xF058), bg: "#FFECFDF5", fg: "#FF047857", name: "resolved" },
                        { shown: root.topic.locked === true, icon: ZvIcons.solid(0xF023), bg: "#FFFEF2F2", fg: "#FFDC2626", name: "locked" }
                    ].filter(mark => mark.shown)
                    delegate: CommunityPill {
                        required property var modelData
                        objectName: "communityTopicMark_" + modelData.name
                        anchors.verticalCenter: parent.verticalCenter
                        pillIcon: modelData.icon
                        fontSize: 11
                        rounded: false
                        tone: CommunityLooks.tone(modelData.bg, modelData.fg, ZvTheme.isDark)
                    }
                }
                ZvLabel {
                    width: Math.max(0, parent.width - x)
                    elide: Text.ElideRight
                    text: root.topic.title || ""
                    textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
                }
            }
            Flow {
                width: parent.width
                spacing: 0
                CommunityMeta { metaIcon: ZvIcons.regular(0xF007); text: root.topic.authorName || ""; size: 11 }
                ZvLabel { visible: (root.topic.category || "").length > 0; text: "  ·  "; textStyle: ZvText.xs(ZvTheme.textFaint) }
                CommunityMeta { visible: (root.topic.category || "").length > 0; metaIcon: ZvIcons.regular(0xF07B); text: root.topic.category || ""; color: "#FF6366F1"; size: 11 }
                ZvLabel { text: "  ·  "; textStyle: ZvText.xs(ZvTheme.textFaint) }
                CommunityMeta { metaIcon: ZvIcons.regular(0xF017); text: root.topic.age || ""; size: 11 }
            }
        }
        Row {
            id: counters
            objectName: "communityTopicCounters"
            visible: root.wide
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            Repeater {
                model: [
                    { value: root.topic.replies || "0", icon: ZvIcons.regular(0xF075), label: qsTr("Réponses") },
                    { value: root.topic.views || "0", icon: ZvIcons.regular(0xF06E), label: qsTr("Vues") }
                ]
                delegate: Column {
                    required property var modelData
                    width: 72
                    ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.value; textStyle: ZvText.sm(ZvTheme.textMuted, Font.DemiBold) }
                    CommunityMeta { anchors.horizontalCenter: parent.horizontalCenter; metaIcon: modelData.icon; text: modelData.label; size: 10 }
                }
            }
        }
    }
}
