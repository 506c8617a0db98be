import QtQuick
import Orvantis.Ui

// The e-mail preview of the bulk sending: one card per document, then "Annuler" / "Envoyer".
Column {
    id: root

    property var items: []
    property int sendableCount: 0

    width: parent ? parent.width : 600
    spacing: 12

    Repeater {
        model: root.items
        delegate: ZvCard {
            required property var modelData
            width: root.width
            height: body.implicitHeight + 24

            Column {
                id: body
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 4

                ZvLabel {
                    text: modelData.number
                    textFormat: Text.PlainText
                    textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                }
                ZvLabel {
                    visible: modelData.can_send
                    width: parent.width
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: qsTr("Destinataire : {to}").replace("{to}", [modelData.recipient_name, modelData.recipient_email].filter(t => t.length > 0).join(" · "))
                    textStyle: ZvText.s13(ZvTheme.textMuted)
                }
                ZvLabel {
                    visible: modelData.can_send && modelData.subject.length > 0
                    width: parent.width
                    textFormat: Text.PlainText
                    text: qsTr("Objet : {subject}").replace("{subject}", modelData.subject)
                    textStyle: ZvText.s13(ZvTheme.textMuted)
                }
                ZvLabel {
                    visible: modelData.can_send && modelData.message.length > 0
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 6
                    elide: Text.ElideRight
                    text: modelData.message
                    textStyle: ZvText.s13(ZvTheme.textPrimary)
                }
                ZvLabel {
                    visible: !modelData.can_send
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: modelData.reason.length > 0 ? modelData.reason : qsTr("Ce document ne sera pas envoyé.")
                    textStyle: ZvText.s13("#DC2626")
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Outline
            onClicked: ZvOverlay.close(false)
        }
        ZvButton {
            objectName: "sendButton"
            label: qsTr("Envoyer")
            icon: "fa-solid fa-envelope"
            enabled: root.sendableCount > 0
            onClicked: ZvOverlay.close(true)
        }
    }
}
