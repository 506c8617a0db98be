import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// The filtered tags grouped by palette colour, in palette order, all of them (no paging): a card
// per colour with its tinted header ("<n> tag(s) · <m> élément(s)") over the tags as compact rows.
Column {
    id: root

    property TagsPageState pageState: null

    readonly property bool loading: pageState ? pageState.loading : false
    readonly property var groups: pageState ? pageState.groups : null

    objectName: "tagsColourGroups"
    spacing: 12

    ZvCard {
        visible: root.loading || !root.groups || root.groups.empty
        width: root.width
        ZvSkeletonLines { visible: root.loading; lines: 4; width: parent.width }
        TagsEmpty { visible: !root.loading; width: parent.width; pageState: root.pageState }
    }

    Repeater {
        model: root.loading ? [] : root.groups
        delegate: ZvCard {
            id: group
            required property var modelData
            readonly property color tint: modelData.hex
            objectName: "tagsGroup" + modelData.hex.substring(1)
            width: root.width
            padding: 0

            Column {
                width: parent.width
                // The tinted band: rounded above like the card, square where it meets the rows.
                Item {
                    width: parent.width
                    height: 44
                    clip: true
                    Rectangle {
                        width: parent.width
                        height: parent.height + 20
                        radius: 20
                        color: TagColors.withAlpha(group.tint, ZvTheme.isDark ? 0.14 : 0.07)
                    }
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; radius: 6; color: group.tint }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr(group.modelData.label)
                            textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
                        }
                        ZvLabel {
                            objectName: "tagsGroupSummary"
                            anchors.verticalCenter: parent.verticalCenter
                            text: group.modelData.tagCount + " " + qsTr("tag(s)") + " · " + group.modelData.itemCount + " " + qsTr("élément(s)")
                            textStyle: ZvText.xs(ZvTheme.textMuted)
                        }
                    }
                }
                Repeater {
                    model: group.modelData.tags
                    delegate: Column {
                        id: entry
                        required property var modelData
                        required property int index
                        width: group.width
                        Rectangle { visible: entry.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                        TagsMobileCard {
                            width: parent.width
                            tag: entry.modelData
                            pageState: root.pageState
                            selected: root.pageState.selectedIds.indexOf(entry.modelData.id) >= 0
                            onSelectToggled: (on) => root.pageState.setRowSelected(entry.modelData.id, on)
                            onTapped: root.pageState.edit(entry.modelData)
                        }
                    }
                }
            }
        }
    }
}
