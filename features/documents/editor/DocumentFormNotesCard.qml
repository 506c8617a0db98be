import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// "Notes et conditions": the notes printed on the document, then the internal note and the
// conditions, which only the local draft keeps. Every change goes to the controller.
ZvCard {
    id: root

    property var controller: null

    objectName: "documentFormNotesCard"
    title: qsTr("Notes et conditions")
    icon: ZvIcons.solid(0xF249)

    Column {
        width: parent.width
        spacing: 16

        ZvTextArea {
            objectName: "documentFormNotes"
            width: parent.width
            label: qsTr("Notes (visibles sur le document)")
            placeholder: qsTr("Conditions de paiement, mentions particulières, remerciements...")
            text: root.controller ? root.controller.notes : ""
            onChanged: t => { if (root.controller) root.controller.notes = t; }
        }

        ZvFormGrid {
            width: parent.width
            Column {
                spacing: 6
                DocumentFormNoticeLabel { text: qsTr("Note interne") }
                ZvTextArea {
                    objectName: "documentFormInternalNote"
                    width: parent.width
                    placeholder: qsTr("Rappel pour votre équipe, référence de dossier...")
                    helperText: qsTr("Non visible par le destinataire")
                    text: root.controller ? root.controller.internalNote : ""
                    onChanged: t => { if (root.controller) root.controller.internalNote = t; }
                }
            }
            Column {
                spacing: 6
                DocumentFormNoticeLabel { text: qsTr("Conditions générales") }
                ZvTextArea {
                    objectName: "documentFormConditions"
                    width: parent.width
                    placeholder: qsTr("Pied de page du document (paramètres des documents)")
                    text: root.controller ? root.controller.conditions : ""
                    onChanged: t => { if (root.controller) root.controller.conditions = t; }
                }
            }
        }
    }
}
