import QtQuick
import Orvantis.Ui
import Orvantis.Messenger

// The new-ticket form inside its modal: the kinds as cards, the subject, the priority and the message, then the
// note and the buttons. The form state holds the choices, the five-character rule and the submission.
Column {
    id: root

    property NewTicketFormState form: null
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property bool twoCards: width >= 520

    objectName: "newTicketForm"
    width: parent ? parent.width : 640
    spacing: 18

    Connections {
        target: root.form
        function onCloseRequested(result) { if (root.request) root.request.close(result); }
    }

    Column {
        width: parent.width
        spacing: 8
        ZvFieldLabel { text: qsTr("Type de demande"); required: true }
        Flow {
            objectName: "newTicketTypes"
            width: parent.width
            spacing: 12
            Repeater {
                model: root.form ? root.form.typeCards : []
                delegate: ZvSelectCard {
                    required property var modelData
                    objectName: "newTicketType_" + modelData.value
                    width: root.twoCards ? (root.width - 12) / 2 : root.width
                    horizontal: true
                    padding: 14
                    title: modelData.title
                    description: modelData.description
                    selected: root.form && root.form.chosenTypeId === modelData.value
                    leading: Component {
                        Rectangle {
                            implicitWidth: 36
                            implicitHeight: 36
                            radius: 18
                            color: modelData.iconBg
                            ZvIcon { anchors.centerIn: parent; icon: modelData.icon; size: 15; color: modelData.iconFg }
                        }
                    }
                    onClicked: root.form.chooseType(modelData.value)
                }
            }
        }
    }

    ZvFormGrid {
        width: parent.width
        columns: 2
        minColumnsWidth: 560
        ZvTextField {
            objectName: "newTicketSubject"
            label: qsTr("Sujet")
            placeholder: qsTr("Résumé de votre demande")
            prefixIcon: ZvIcons.solid(0xF1DC)
            text: root.form ? root.form.subject : ""
            onChanged: (text) => root.form.subject = text
        }
        ZvSelect {
            objectName: "newTicketPriority"
            label: qsTr("Priorité")
            items: root.form ? root.form.priorityItems : []
            value: root.form ? root.form.priority : "medium"
            onChanged: (value) => { if (value !== null && value !== undefined) root.form.priority = String(value); }
        }
        ZvFormSpan {
            ZvTextArea {
                objectName: "newTicketMessage"
                width: parent.width
                label: qsTr("Message")
                required: true
                placeholder: qsTr("Décrivez votre demande le plus précisément possible…")
                minLines: 4
                maxLines: 8
                errorText: root.form ? root.form.messageError : ""
                text: root.form ? root.form.message : ""
                onChanged: (text) => root.form.message = text
            }
        }
    }

    Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
    Item {
        width: parent.width
        height: Math.max(note.implicitHeight, buttons.height)
        ZvLabel {
            id: note
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            text: qsTr("Réponse habituelle sous 24 h ouvrées.")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
        Row {
            id: buttons
            anchors.right: parent.right
            spacing: 8
            ZvButton {
                objectName: "newTicketCancel"
                label: qsTr("Annuler")
                variant: ZvButtonVariant.Secondary
                enabled: root.form && !root.form.submitting
                onClicked: root.form.cancel()
            }
            ZvButton {
                objectName: "newTicketSubmit"
                label: qsTr("Créer le ticket")
                variant: ZvButtonVariant.Dark
                icon: ZvIcons.solid(0xF1D8)
                loading: root.form && root.form.submitting
                onClicked: root.form.submit()
            }
        }
    }
}
