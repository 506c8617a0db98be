import QtQuick
import Orvantis.Ui

// The notes of a period, read-only: the mobile API cannot save them, so "Enregistrer les notes" stays disabled.
ZvCard {
    id: root

    property string notes

    objectName: "vatNotesCard"
    title: qsTr("Notes")
    padding: 16

    Column {
        width: parent.width
        spacing: 12
        // Built again from scratch whenever the notes change.
        Repeater {
            model: [root.notes]
            delegate: ZvTextArea {
                required property var modelData
                objectName: "vatNotes"
                width: parent ? parent.width : 0
                initialValue: modelData
                minLines: 3
                maxLines: 6
                readOnly: true
                placeholder: qsTr("Ajouter des notes ou commentaires...")
                helperText: qsTr("L'enregistrement des notes n'est pas encore disponible dans l'application (absent de l'API mobile).")
            }
        }
        Item {
            width: parent.width
            height: save.implicitHeight
            ZvButton { id: save; anchors.right: parent.right; size: ZvButtonSize.Sm; label: qsTr("Enregistrer les notes"); enabled: false }
        }
    }
}
