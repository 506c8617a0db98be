import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The "Tags" button of a list's search row: the number of chosen tags in its label, and a popover
// with the select panel (no creation) whose every tick tells changed(ids) with the new set at once;
// "Réinitialiser" tells an empty set. Disabled at 55 % while tags are not available.
Item {
    id: root

    property var selectedIds: []
    property bool iconOnly: false
    readonly property bool available: watch.available
    property ZvOverlayRequest request: null
    property var working: []

    signal changed(var ids)

    objectName: "tagFilterButton"
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    opacity: root.available ? 1 : 0.55

    function open() {
        if (!root.available || root.request)
            return
        root.working = (root.selectedIds || []).slice()
        root.request = ZvOverlays.popover(root, panelComponent, { width: 280, maxHeight: 380, alignRight: true, gap: 6 })
    }
    function flip(id) {
        const next = root.working.slice()
        const at = next.indexOf(id)
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(id)
        root.working = next
        root.changed(next.slice())
    }

    TagsAvailabilityWatch {
        id: watch
        context: AppServices.pageContext
    }
    Component.onCompleted: Qt.callLater(watch.settle)

    Connections {
        target: root.request
        function onCompleted() { root.request = null }
    }

    Component {
        id: panelComponent
        ZvPopoverPanel {
            radius: 16
            TagSelectPanel {
                selectedIds: root.working
                creationAllowed: false
                clearable: true
                onToggled: (tag) => root.flip(Number(tag.id))
                onCleared: { root.working = []; root.changed([]) }
            }
        }
    }

    ZvButton {
        id: button
        objectName: "tagFilterButtonButton"
        anchors.fill: parent
        variant: ZvButtonVariant.Secondary
        size: ZvButtonSize.Sm
        icon: ZvIcons.solid(0xF02C)
        label: root.iconOnly ? "" : (root.selectedIds && root.selectedIds.length > 0
                                     ? qsTr("Tags") + " (" + root.selectedIds.length + ")" : qsTr("Tags"))
        tooltip: root.available ? qsTr("Filtrer par tags") : qsTr("Filtrer par tags") + " : " + qsTr("Disponible prochainement")
        enabled: root.available
        onClicked: root.open()
    }
}
