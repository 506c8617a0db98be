import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One section of the sidebar editor: its name in capitals, the visibility toggle, the delete button of a
// custom section, then its entries, reordered by dragging their grips. A drop from o to n inserts before n
// (lowered by one below o); a drop where the entry already is changes nothing.
Rectangle {
    id: root

    property var section
    property var sections: []
    property SidebarEditorController controller
    property var deleteAction: null
    property var editIcon: null
    property var editColor: null

    readonly property bool compact: width < 480
    readonly property var items: section ? section.items : []
    // The drag under way: the row's index, the pointer's offset in the list and the insertion index.
    property int dragFrom: -1
    property real dragY: 0
    property int dragTo: -1

    function insertionAt(y) {
        let n = 0;
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i);
            if (row && y > row.y + row.height / 2)
                n = i + 1;
        }
        return n;
    }

    objectName: "sidebarCard_" + (section ? section.key : "")
    color: ZvTheme.surface
    radius: 16
    border.width: 1
    border.color: ZvTheme.border
    implicitHeight: header.height + body.height + 12
    height: implicitHeight

    Item {
        id: header
        x: 12
        width: parent.width - 24
        height: 44
        ZvLabel {
            objectName: "sidebarCardTitle"
            anchors.left: parent.left
            anchors.right: actions.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.section ? root.section.label.toUpperCase() : ""
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: ZvText.xs(ZvTheme.textSecondary, 700)
            font.letterSpacing: 0.6
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            SidebarEditorIconButton {
                objectName: "sidebarSectionToggle"
                readonly property bool allHidden: root.section ? root.section.allHidden : false
                readonly property bool locked: root.section ? root.section.hasLockedItem : false
                icon: allHidden ? ZvIcons.solid(0xF070) : ZvIcons.solid(0xF06E)
                color: allHidden ? "#FFEF4444" : "transparent"
                tooltip: locked ? qsTr("Section essentielle (ne peut pas être masquée)") : (allHidden ? qsTr("Afficher la section") : qsTr("Masquer la section"))
                dimmed: locked
                action: () => root.controller.toggleSectionOf(root.section.key)
            }
            SidebarEditorIconButton {
                objectName: "sidebarSectionDelete"
                visible: root.section ? root.section.custom : false
                icon: ZvIcons.solid(0xF1F8)
                color: "#FFEF4444"
                tooltip: qsTr("Supprimer la section")
                action: () => { if (root.deleteAction) root.deleteAction(root.section); }
            }
        }
    }

    Item {
        id: body
        x: 8
        y: header.height
        width: parent.width - 16
        height: root.items.length === 0 ? 36 : list.height

        Column {
            id: list
            width: parent.width
            Repeater {
                id: rows
                model: root.items.length
                delegate: SidebarEditorRow {
                    required property int index
                    width: list.width
                    item: root.items[index]
                    isLast: index === root.items.length - 1
                    compact: root.compact
                    section: root.section
                    controller: root.controller
                    targets: root.controller && root.sections ? root.controller.targetsOf(root.section.key, item.slug) : []
                    editIcon: root.editIcon
                    editColor: root.editColor
                    z: root.dragFrom === index ? 10 : 0
                    transform: Translate { y: root.dragFrom === index ? root.dragY - (y + height / 2) : 0 }
                    onDragStarted: (i) => { root.dragFrom = i; root.dragY = y + height / 2; root.dragTo = i; }
                    onDragMoved: (i, py) => { root.dragY = y + py; root.dragTo = root.insertionAt(root.dragY); }
                    onDragEnded: (i) => {
                        const from = root.dragFrom;
                        const to = root.dragTo;
                        root.dragFrom = -1;
                        root.dragTo = -1;
                        if (from >= 0 && to >= 0 && root.controller)
                            root.controller.drop(root.section.key, from, to);
                    }
                }
            }
        }
        // Where a drop lands while dragging.
        Rectangle {
            visible: root.dragFrom >= 0 && root.dragTo >= 0 && root.dragTo !== root.dragFrom && root.dragTo !== root.dragFrom + 1
            width: list.width
            height: 2
            radius: 1
            color: "#FF6366F1"
            y: {
                if (root.dragTo < 0 || rows.count === 0)
                    return 0;
                const row = rows.itemAt(Math.min(root.dragTo, rows.count - 1));
                return row ? (root.dragTo >= rows.count ? row.y + row.height : row.y) - 1 : 0;
            }
        }
    }
}
