import QtQuick
import Orvantis.Ui

// The table of contents of a legal document: numbered level-2 entries and indented level-3 ones;
// the active entry is tinted. Compact (narrow layout): a card whose header opens and closes the list.
Rectangle {
    id: toc

    property var entries: []
    property int activeIndex: 0
    property bool compact: false
    property bool open: false

    signal chosen(int index)

    readonly property bool listShown: !compact || open

    height: column.height + 24
    radius: 16
    color: ZvTheme.surface
    border.color: ZvTheme.border

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 2

        Item {
            objectName: "legalTocHeader"
            width: parent.width
            height: 32
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.solid(0xf0ae)
                    size: 13
                    color: ZvTheme.accent
                }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: toc.compact ? qsTr("Voir le sommaire") : qsTr("Sommaire")
                    textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
                }
            }
            ZvIcon {
                visible: toc.compact
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(toc.open ? 0xf077 : 0xf078)
                size: 12
                color: ZvTheme.textMuted
            }
            ZvHover {
                anchors.fill: parent
                enabled: toc.compact
                onTapped: toc.open = !toc.open
            }
        }

        Repeater {
            model: toc.listShown ? toc.entries : []
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                readonly property bool active: index === toc.activeIndex
                readonly property bool sub: modelData.level === 3

                objectName: "legalTocEntry" + index
                width: column.width
                height: entryRow.height + 12
                radius: 8
                color: active ? Qt.rgba(0.486, 0.227, 0.929, 0.12) : (hover.hovered ? Qt.rgba(0.486, 0.227, 0.929, 0.06) : "transparent")

                Row {
                    id: entryRow
                    x: row.sub ? 26 + 6 : 6
                    y: 6
                    width: parent.width - x - 6
                    spacing: 8
                    Rectangle {
                        visible: !row.sub
                        width: 22
                        height: 22
                        radius: 6
                        color: row.active ? "#FF7C3AED" : Qt.rgba(0.486, 0.227, 0.929, 0.14)
                        ZvLabel {
                            anchors.centerIn: parent
                            text: row.modelData.number
                            textStyle: ZvText.xxs(row.active ? "#FFFFFFFF" : "#FF7C3AED", Font.Bold)
                        }
                    }
                    ZvLabel {
                        visible: row.sub
                        width: 28
                        text: row.modelData.number
                        textStyle: ZvText.xxs("#FF8B5CF6")
                    }
                    ZvLabel {
                        width: entryRow.width - (row.sub ? 36 : 30)
                        text: row.modelData.label
                        wrapMode: Text.Wrap
                        maximumLineCount: toc.compact ? 4 : 6
                        elide: Text.ElideRight
                        textStyle: row.sub ? ZvText.xs(row.active || hover.hovered ? ZvTheme.accentText : ZvTheme.textMuted)
                                           : ZvText.sans(row.active || hover.hovered ? ZvTheme.accentText : ZvTheme.textSecondary, 13, row.active ? Font.DemiBold : Font.Normal)
                    }
                }
                ZvHover {
                    id: hover
                    anchors.fill: parent
                    onTapped: {
                        toc.open = false;
                        toc.chosen(row.index);
                    }
                }
            }
        }
    }
}
