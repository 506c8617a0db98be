import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The tags page's multiple-selection menu: select every filtered tag, clear the selection, and
// delete the selection (only while the tags API is known to exist and something is selected).
ZvDemoTarget {
    id: root

    property TagsPageState pageState: null

    readonly property int selectionCount: pageState ? pageState.selectionCount : 0
    readonly property bool writable: pageState ? pageState.writable : false

    targetId: "tags.bulk"
    implicitWidth: menu.implicitWidth
    implicitHeight: menu.implicitHeight

    ZvDropdownMenu {
        id: menu
        objectName: "tagsBulkMenu"
        menuWidth: 256
        placement: ZvPopoverPlacement.Auto
        entries: [
            ZvMenuSection { label: qsTr("Sélection rapide") },
            ZvMenuItem {
                objectName: "tagsSelectAll"
                label: qsTr("Tout sélectionner")
                icon: ZvIcons.solid(0xF14A)
                onTriggered: root.pageState.selectAllFiltered()
            },
            ZvMenuItem {
                objectName: "tagsSelectNone"
                label: qsTr("Réinitialiser")
                icon: ZvIcons.solid(0xF0E2)
                onTriggered: root.pageState.clearSelection()
            },
            ZvMenuDivider {},
            ZvMenuSection { label: qsTr("Actions") },
            ZvMenuItem {
                objectName: "tagsBulkDelete"
                label: qsTr("Supprimer")
                icon: ZvIcons.solid(0xF2ED)
                danger: true
                enabled: root.writable && root.selectionCount > 0
                description: root.writable ? "" : qsTr("Disponible prochainement")
                onTriggered: root.pageState.bulkDelete()
            }
        ]
        ZvButton {
            objectName: "tagsBulkTrigger"
            label: qsTr("Sélection multiple") + (root.selectionCount > 0 ? " (" + root.selectionCount + ")" : "")
            variant: ZvButtonVariant.Secondary
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF03A)
            trailingIcon: ZvIcons.solid(0xF078)
            onClicked: menu.open()
        }
    }
}
