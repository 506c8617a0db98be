import QtQuick
import Orvantis.Ui

// The body of "Remarque": the internal note of a transaction, 4 to 8 lines and at most 2000 characters; "Supprimer"
// (when there was a note) closes with the empty text, "Annuler" without a result, "Enregistrer" with the trimmed text.
Item {
    id: root

    property string note
    property string typed: note

    objectName: "txNoteBody"
    implicitWidth: 512
    implicitHeight: field.implicitHeight + footer.height + 40

    ZvTextArea {
        id: field
        objectName: "txNoteField"
        x: 20
        y: 20
        width: root.width - 40
        minLines: 4
        maxLines: 8
        maxLength: 2000
        autofocus: true
        initialValue: root.note
        placeholder: qsTr("Ex. : dépense à refacturer au client, achat exceptionnel, à vérifier avec le comptable…")
        helperText: qsTr("Commentaire interne, en plus des pièces justificatives.")
        onChanged: (text) => root.typed = text
    }

    Item {
        id: footer
        y: field.y + field.implicitHeight + 20
        width: root.width
        height: 64
        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
        ZvButton {
            objectName: "txNoteRemove"
            visible: root.note !== ""
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            variant: ZvButtonVariant.Ghost
            icon: ZvIcons.solid(0xF1F8)
            label: qsTr("Supprimer")
            onClicked: root.ZvOverlay.close("")
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZvButton {
                objectName: "txNoteCancel"
                variant: ZvButtonVariant.Secondary
                label: qsTr("Annuler")
                onClicked: root.ZvOverlay.dismiss()
            }
            ZvButton {
                objectName: "txNoteSave"
                label: qsTr("Enregistrer")
                onClicked: root.ZvOverlay.close(root.typed.trim())
            }
        }
    }
}
