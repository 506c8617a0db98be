import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The payment reminder form: the summary band, the tone tabs, the recipient, the subject and the
// message from the tone's template, the optional SMS, then "Annuler" / "Envoyer le rappel" (closes
// with what the reminder request posts).
Column {
    id: root

    property DocumentReminderState form: null

    width: parent ? parent.width : 640
    spacing: 14

    Flow {
        width: root.width
        spacing: 16
        Repeater {
            model: root.form ? root.form.stats : []
            delegate: Column {
                required property var modelData
                spacing: 2
                ZvLabel { text: modelData.caption; textStyle: ZvText.xs(ZvTheme.textMuted) }
                ZvLabel { text: modelData.value; textStyle: ZvText.sm(modelData.color.length > 0 ? modelData.color : ZvTheme.textPrimary, 700) }
            }
        }
    }

    Flow {
        width: root.width
        spacing: 8
        Repeater {
            model: [qsTr("Rappel courtois"), qsTr("Rappel ferme"), qsTr("Mise en demeure")]
            delegate: ZvButton {
                required property int index
                required property string modelData
                objectName: "reminderTone" + index
                size: ZvButtonSize.Sm
                pill: true
                variant: root.form && root.form.tone === index ? ZvButtonVariant.Primary : ZvButtonVariant.Secondary
                label: modelData
                onClicked: root.form.tone = index
            }
        }
    }

    ZvTextField { width: root.width; label: qsTr("Destinataire"); readOnly: true; prefixIcon: ZvIcons.regular(0xF0E0); text: root.form ? root.form.recipient : "" }
    ZvTextField {
        objectName: "reminderSubject"
        width: root.width
        label: qsTr("Objet")
        text: root.form ? root.form.subject : ""
        onChanged: (value) => root.form.subject = value
    }
    ZvTextField {
        objectName: "reminderMessage"
        width: root.width
        label: qsTr("Message")
        minLines: 6
        maxLines: 14
        text: root.form ? root.form.message : ""
        onChanged: (value) => root.form.message = value
    }
    Column {
        visible: root.form ? root.form.smsEnabled : false
        width: root.width
        spacing: 8
        ZvSwitch {
            objectName: "reminderSms"
            width: root.width
            value: root.form ? root.form.sendSms : false
            label: root.form ? root.form.smsLabel : ""
            onChanged: (on) => root.form.sendSms = on
        }
        ZvTextField {
            visible: root.form ? root.form.sendSms : false
            width: root.width
            label: qsTr("Message SMS")
            minLines: 2
            maxLines: 4
            text: root.form ? root.form.smsMessage : ""
            onChanged: (value) => root.form.smsMessage = value
        }
    }

    Flow {
        width: root.width
        layoutDirection: Qt.RightToLeft
        spacing: 8
        ZvButton { objectName: "reminderSend"; label: qsTr("Envoyer le rappel"); icon: ZvIcons.regular(0xF1D8); onClicked: ZvOverlay.close(root.form.result()) }
        ZvButton { label: qsTr("Annuler"); variant: ZvButtonVariant.Secondary; onClicked: ZvOverlay.dismiss() }
    }
}
