import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// Under the cards: how many edits are previewed, the discard button, and the save button that stays
// disabled since the mobile API cannot store the customisation (its hint says where to save).
Rectangle {
    id: root

    property SidebarEditorController controller
    readonly property int pending: controller ? controller.pendingChanges : 0

    objectName: "sidebarSaveBar"
    color: ZvTheme.surfaceAlt
    radius: 14
    border.width: 1
    border.color: ZvTheme.border
    implicitHeight: content.implicitHeight + 24
    height: implicitHeight

    Column {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
        Flow {
            width: parent.width
            spacing: 8
            ZvLabel {
                objectName: "sidebarPendingMessage"
                width: Math.min(implicitWidth, parent.width)
                height: 32
                text: (SidebarPickers.language, SidebarPickers.pendingMessage(root.pending))
                wrapMode: Text.WordWrap
                textStyle: ZvText.sm(root.pending > 0 ? ZvTheme.textPrimary : ZvTheme.textMuted, 600)
            }
            Row {
                spacing: 8
                ZvButton {
                    objectName: "sidebarDiscard"
                    label: qsTr("Annuler les modifications")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    enabled: root.pending > 0
                    onClicked: root.controller.discard()
                }
                ZvButton {
                    objectName: "sidebarSave"
                    label: qsTr("Enregistrer")
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF0C7)
                    enabled: false
                    tooltip: SidebarPickers.saveDisabledHint
                }
            }
        }
        ZvLabel {
            width: parent.width
            text: SidebarPickers.saveDisabledHint
            wrapMode: Text.WordWrap
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
}
