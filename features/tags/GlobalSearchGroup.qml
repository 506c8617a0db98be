import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// One kind of found items: the kind's icon in its colour, its label in capitals and a red count
// badge, then one row per item in the order they were found.
Column {
    id: root

    // A GlobalSearchGroup value: type (the kind's API name), count and items.
    property var group: null
    // The search panel's state: the rows open their records through it.
    property QtObject pageState: null
    readonly property var look: TaggedItems.kindOf(root.group ? root.group.type : "")

    objectName: "globalSearchGroup"
    spacing: 2

    Row {
        objectName: "globalSearchGroupHeader"
        spacing: 6
        height: 22

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.look.icon
            size: 11
            color: root.look.color
        }
        ZvUpperText {
            anchors.verticalCenter: parent.verticalCenter
            caption: qsTr(root.look.label)
            fontSize: 10
        }
        ZvCountBadge {
            anchors.verticalCenter: parent.verticalCenter
            count: root.group ? root.group.count : 0
            color: "#FFEF4444"
            size: 18
            maximum: 99
        }
    }

    Repeater {
        model: root.group ? root.group.items : []
        delegate: TaggedItemRow {
            required property var modelData
            width: root.width
            item: modelData
            pageState: root.pageState
        }
    }
}
