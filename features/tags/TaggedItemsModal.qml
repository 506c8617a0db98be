import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The body of the tagged items modal: placeholder lines while loading, the error or "Aucun élément"
// as a compact empty state, otherwise the records in groups by kind (icon, label in capitals and a
// count badge), one row each.
Column {
    id: root

    property var tag: null
    readonly property alias itemsState: itemsState

    objectName: "taggedItemsModal"
    width: parent ? parent.width : 640
    spacing: 0

    TaggedItemsState {
        id: itemsState
        objectName: "taggedItemsState"
        context: AppServices.pageContext
        tag: root.tag
    }

    ZvEmptyState {
        objectName: "taggedItemsError"
        visible: itemsState.error.length > 0
        width: parent.width
        compact: true
        icon: ZvIcons.solid(0xF02C)
        title: itemsState.error
    }
    ZvSkeletonLines {
        objectName: "taggedItemsSkeleton"
        visible: itemsState.loading
        width: parent.width
        lines: 5
    }
    ZvEmptyState {
        objectName: "taggedItemsEmpty"
        visible: itemsState.empty
        width: parent.width
        compact: true
        icon: ZvIcons.solid(0xF02C)
        title: qsTr("Aucun élément")
        message: qsTr("Ce tag n'est associé à aucun document, produit, client ou fournisseur.")
    }
    Repeater {
        model: itemsState.groups
        delegate: Column {
            id: group
            required property var modelData
            objectName: "taggedItemsGroup_" + modelData.type
            width: root.width
            Row {
                spacing: 6
                height: 26
                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: group.modelData.icon
                    size: 11
                    color: group.modelData.color
                }
                ZvUpperText {
                    objectName: "taggedItemsGroupLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    caption: qsTr(group.modelData.label)
                    fontSize: 10
                    captionColor: ZvTheme.textMuted
                }
                ZvCountBadge {
                    objectName: "taggedItemsGroupCount"
                    anchors.verticalCenter: parent.verticalCenter
                    count: group.modelData.count
                    color: "#EF4444"
                    size: 18
                    maximum: 99
                }
            }
            Repeater {
                model: group.modelData.items
                delegate: TaggedItemRow {
                    required property var modelData
                    width: group.width
                    item: modelData
                    pageState: itemsState
                }
            }
            Item { width: 1; height: 8 }
        }
    }
}
