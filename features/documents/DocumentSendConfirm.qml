import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The confirmation of a sending by e-mail or Peppol: the message naming the addressee, the place
// of the document's preview, then "Annuler" / "Envoyer". "Envoyer" runs the sending while the
// modal stays open and closes it with whether the document went out.
Column {
    id: root

    property string message
    property string fileUrl
    property DocumentSendState sendState: null

    width: parent ? parent.width : 640
    spacing: 16

    Connections {
        target: root.sendState
        function onCloseRequested(sent) { ZvOverlay.close(sent); }
    }

    ZvLabel {
        objectName: "sendMessage"
        width: root.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.message
        textStyle: ZvText.sm(ZvTheme.textSecondary)
    }

    // The document as it will leave; its pages are drawn here once the PDF view is in place.
    Rectangle {
        objectName: "sendPreview"
        width: root.width
        height: Math.min(360, root.width * 0.9)
        radius: 12
        color: ZvTheme.surfaceAlt
        border.color: ZvTheme.border
        Column {
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 8
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.regular(0xF1C1); size: 40; color: ZvTheme.textMuted }
            ZvLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.fileUrl.length > 0 ? qsTr("Aperçu du document") : qsTr("Aucun PDF disponible pour ce document.")
                textStyle: ZvText.s13(ZvTheme.textMuted)
            }
        }
    }

    Flow {
        width: root.width
        layoutDirection: Qt.RightToLeft
        spacing: 8
        ZvButton {
            objectName: "sendConfirm"
            label: qsTr("Envoyer")
            icon: ZvIcons.regular(0xF1D8)
            loading: root.sendState ? root.sendState.busy : false
            action: root.sendState ? () => root.sendState.confirm() : null
        }
        ZvButton {
            objectName: "sendCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            action: root.sendState && root.sendState.busy ? null : () => ZvOverlay.close(false)
        }
    }
}
