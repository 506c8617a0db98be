import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The "Tags" card of a detail page: the record's tags as chips and a pen button that opens the
// select panel; the tags are saved when the panel closes with a change ("Tags mis à jour", or
// "Impossible de mettre à jour les tags." with the choice kept for the next try).
ZvCard {
    id: root

    property string taggableType: "document"
    property var recordId: 0
    property var initialTags: []
    readonly property alias cardState: card
    property ZvOverlayRequest request: null

    objectName: "entityTagsCard"
    title: qsTr("Tags")
    icon: ZvIcons.solid(0xF02C)

    function edit() {
        if (!card.available || card.saving || root.request)
            return
        root.request = ZvOverlays.popover(root.editAnchor || root, panelComponent, { width: 300, maxHeight: 380, alignRight: true, gap: 6 })
    }

    EntityTagsCardState {
        id: card
        objectName: "entityTagsCardState"
        context: AppServices.pageContext
        taggableType: root.taggableType
        recordId: Number(root.recordId) || 0
        initialTags: root.initialTags
    }

    Connections {
        target: root.request
        function onCompleted() {
            root.request = null
            card.panelClosed()
        }
    }

    Component {
        id: panelComponent
        ZvPopoverPanel {
            radius: 16
            TagSelectPanel {
                selectedIds: card.selection.ids
                creationAllowed: true
                onToggled: (tag) => card.selection.toggleTag(tag)
            }
        }
    }

    trailing: Component {
        Item {
            id: editButtonAnchor
            implicitWidth: 28
            implicitHeight: 28
            Component.onCompleted: root.editAnchor = editButtonAnchor
            ZvIconButton {
                objectName: "entityTagsEdit"
                anchors.fill: parent
                size: 28
                iconSize: 12
                icon: card.saving ? ZvIcons.solid(0xF110) : ZvIcons.regular(0xF044)
                tooltip: card.available ? qsTr("Modifier les tags") : qsTr("Disponible prochainement")
                enabled: card.available && !card.saving
                onClicked: root.edit()
            }
        }
    }
    property Item editAnchor: null

    TagChips {
        objectName: "entityTagsChips"
        width: parent ? parent.width : 0
        tags: card.selection.value
        dense: false
        spacing: 6
    }
    ZvLabel {
        objectName: "entityTagsNone"
        visible: card.selection.count === 0 && !card.failed
        text: card.available ? qsTr("Aucun tag") : qsTr("Aucun tag") + " · " + qsTr("Disponible prochainement")
        textStyle: ZvText.xs(ZvTheme.textFaint)
    }
    // A narrow column puts "Réessayer" under the text.
    Flow {
        objectName: "entityTagsFailed"
        visible: card.failed
        width: parent ? parent.width : 0
        spacing: 8
        ZvLabel {
            height: tagsRetry.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Impossible de charger les tags.")
            textStyle: ZvText.xs(ZvTheme.textFaint)
        }
        ZvButton {
            id: tagsRetry
            objectName: "entityTagsRetry"
            label: qsTr("Réessayer")
            variant: ZvButtonVariant.Secondary
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF021)
            onClicked: card.retry()
        }
    }
}
