import QtQuick
import Orvantis.Ui

// The body of "Relevé des transactions (PDF)": the signed-in user's address, not editable, a note on sending elsewhere
// from the web front end, and "Annuler" / "Envoyer" (which closes with the address).
Item {
    id: root

    property string email
    property string webHost

    objectName: "txExportEmailBody"
    implicitWidth: 384
    implicitHeight: column.implicitHeight + footer.height + 40

    Column {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 8
        ZvTextField {
            objectName: "txExportEmailField"
            width: parent.width
            label: qsTr("Adresse e-mail")
            prefixIcon: ZvIcons.solid(0xF0E0)
            text: root.email
            enabled: false
        }
        ZvLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("Pour l'envoyer à une autre adresse, passez par %1.").arg(root.webHost)
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }

    Item {
        id: footer
        y: column.y + column.implicitHeight + 20
        width: root.width
        height: 64
        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZvButton {
                objectName: "txExportEmailCancel"
                variant: ZvButtonVariant.Secondary
                label: qsTr("Annuler")
                onClicked: root.ZvOverlay.dismiss()
            }
            ZvButton {
                objectName: "txExportEmailSend"
                icon: ZvIcons.solid(0xF1D8)
                label: qsTr("Envoyer")
                onClicked: root.ZvOverlay.close(root.email)
            }
        }
    }
}
