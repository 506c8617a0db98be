import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The signature request form: the signer's e-mail, a telephone for the SMS code and a message,
// then "Annuler" / "Envoyer la demande" (closes with true; the action reads the fields).
Column {
    id: root

    property DocumentSignatureForm form: null

    width: parent ? parent.width : 480
    spacing: 14

    ZvTextField {
        objectName: "signatureEmail"
        width: root.width
        label: qsTr("E-mail du signataire")
        required: true
        inputMethodHints: Qt.ImhEmailCharactersOnly
        text: root.form ? root.form.email : ""
        onChanged: (value) => root.form.email = value
    }
    ZvTextField {
        objectName: "signaturePhone"
        width: root.width
        label: qsTr("Téléphone (code OTP par SMS)")
        inputMethodHints: Qt.ImhDialableCharactersOnly
        text: root.form ? root.form.phone : ""
        onChanged: (value) => root.form.phone = value
    }
    ZvTextField {
        objectName: "signatureMessage"
        width: root.width
        label: qsTr("Message")
        minLines: 3
        maxLines: 8
        text: root.form ? root.form.message : ""
        onChanged: (value) => root.form.message = value
    }

    Flow {
        width: root.width
        layoutDirection: Qt.RightToLeft
        spacing: 8
        ZvButton { objectName: "signatureSend"; label: qsTr("Envoyer la demande"); onClicked: ZvOverlay.close(true) }
        ZvButton { label: qsTr("Annuler"); variant: ZvButtonVariant.Secondary; onClicked: ZvOverlay.close(false) }
    }
}
