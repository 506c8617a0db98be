import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// A tag's usage count for one kind of record: a pill in the kind's colour, or "-" when none.
Item {
    id: root

    property var tag: null
    property string type: "document"
    property TagsPageState pageState: null

    // One colour per kind, the same wherever the page shows usage.
    readonly property var kindColors: ({ document: "#A855F7", product: "#3B82F6", customer: "#22C55E", supplier: "#F97316", cloud_file: "#06B6D4" })
    readonly property int count: root.tag && root.pageState ? root.pageState.countFor(root.tag, root.type) : 0
    readonly property color tint: root.kindColors[root.type] || "#6366F1"

    objectName: "tagsCount_" + root.type
    implicitWidth: root.count !== 0 ? pill.width : dash.implicitWidth
    implicitHeight: 22

    Rectangle {
        id: pill
        visible: root.count !== 0
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(28, countText.implicitWidth + 16)
        height: 22
        radius: 11
        color: TagColors.withAlpha(root.tint, ZvTheme.isDark ? 0.20 : 0.08)
        ZvLabel {
            id: countText
            anchors.centerIn: parent
            text: String(root.count)
            textStyle: ZvText.xs(root.tint, 600)
        }
    }
    ZvLabel {
        id: dash
        visible: root.count === 0
        anchors.verticalCenter: parent.verticalCenter
        text: "-"
        textStyle: ZvText.sm(ZvTheme.textMuted)
    }
}
