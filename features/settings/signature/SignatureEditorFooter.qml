import QtQuick
import Orvantis.Ui

// The editor modal's buttons: "Fermer" drops the working copy, "Enregistrer" hands it back.
Row {
    width: parent ? parent.width : implicitWidth
    spacing: 8
    rightPadding: 24
    topPadding: 8
    bottomPadding: 16
    layoutDirection: Qt.RightToLeft
    ZvButton {
        objectName: "signatureEditorSave"
        label: qsTr("Enregistrer")
        icon: ZvIcons.solid(0xF0C7)
        onClicked: ZvOverlay.close(true)
    }
    ZvButton {
        objectName: "signatureEditorClose"
        label: qsTr("Fermer")
        variant: ZvButtonVariant.Secondary
        onClicked: ZvOverlay.close(false)
    }
}
