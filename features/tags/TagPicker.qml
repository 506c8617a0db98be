import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The "Tags" field of a record form: the selection's chips (with a remove cross) and "Ajouter un tag",
// which opens the select panel in a popover; each tick changes the selection at once. While tags
// are not available the field is dimmed, the button reads "Disponible prochainement" and does nothing.
Column {
    id: root

    property TagSelection selection: null
    property string label: ""
    property string hint: ""
    property bool compact: false
    readonly property bool available: watch.available
    property ZvOverlayRequest request: null

    objectName: "tagPicker"
    width: parent ? parent.width : 360
    spacing: 0

    function open() {
        if (!root.available || !root.selection || root.request)
            return
        root.request = ZvOverlays.popover(addButton, panelComponent, { width: 300, maxHeight: 380, gap: 6 })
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
                selectedIds: root.selection ? root.selection.ids : []
                creationAllowed: true
                onToggled: (tag) => { if (root.selection) root.selection.toggleTag(tag) }
            }
        }
    }

    ZvFieldLabel {
        text: root.label.length > 0 ? root.label : qsTr("Tags")
    }

    Rectangle {
        objectName: "tagPickerBox"
        width: parent.width
        height: Math.max(root.compact ? 36 : 42, flow.implicitHeight + 14)
        radius: 12
        color: root.available ? ZvTheme.inputBg : ZvTheme.surfaceAlt
        border.width: 1
        border.color: ZvTheme.border

        Flow {
            id: flow
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 16
            spacing: 6
            Repeater {
                model: root.selection ? root.selection.value : []
                delegate: TagChip {
                    required property var modelData
                    tag: modelData
                    removable: root.available
                    onRemoveClicked: root.selection.toggleTag(modelData)
                }
            }
            Rectangle {
                id: addButton
                objectName: "tagPickerAdd"
                height: 24
                width: addRow.implicitWidth + 16
                radius: height / 2
                color: root.available && addHover.hovered ? ZvTheme.accentSoft : "transparent"
                Row {
                    id: addRow
                    anchors.centerIn: parent
                    spacing: 5
                    ZvIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: root.available ? ZvIcons.solid(0x2B) : ZvIcons.solid(0xF023)
                        size: 10
                        color: root.available ? "#6366F1" : ZvTheme.textFaint
                    }
                    ZvLabel {
                        objectName: "tagPickerAddLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.available ? qsTr("Ajouter un tag") : qsTr("Disponible prochainement")
                        textStyle: ZvText.xs(root.available ? "#4F46E5" : ZvTheme.textFaint, 600)
                    }
                }
                ZvHover {
                    id: addHover
                    anchors.fill: parent
                    active: root.available
                    onTapped: root.open()
                }
                ZvTooltip { text: root.available ? "" : qsTr("Disponible prochainement") }
            }
        }
    }

    ZvLabel {
        objectName: "tagPickerHint"
        visible: text.length > 0
        width: parent.width
        topPadding: 6
        wrapMode: Text.Wrap
        text: root.available ? root.hint : qsTr("La gestion des tags sera disponible prochainement dans l'application.")
        textStyle: ZvText.xxs(ZvTheme.textFaint)
    }
}
