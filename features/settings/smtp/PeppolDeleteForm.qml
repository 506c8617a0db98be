import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The request to remove the shop's Peppol identity: what it means, a check box to confirm, and
// "Annuler" / "Demander la suppression" (only once confirmed). The modal ends with true on the latter.
Column {
    id: root

    property bool confirmed: false

    objectName: "peppolDeleteForm"
    width: parent ? parent.width : 420
    spacing: 16

    component Bullet: Row {
        property var icon
        property string text
        property color tone
        width: parent.width
        spacing: 8
        ZvIcon { y: 2; icon: parent.icon; size: 11; color: parent.tone }
        ZvLabel { width: parent.width - 19; text: parent.text; wrapMode: Text.WordWrap; textStyle: ZvText.xs(parent.tone) }
    }

    Rectangle {
        width: parent.width
        height: warnColumn.implicitHeight + 28
        radius: 12
        color: ZvTheme.isDark ? Qt.rgba(0.94, 0.27, 0.27, 0.1) : "#FFFEF2F2"
        border.width: 1
        border.color: ZvTheme.isDark ? Qt.rgba(0.94, 0.27, 0.27, 0.3) : "#FFFECACA"
        Column {
            id: warnColumn
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10
            ZvLabel {
                width: parent.width
                text: qsTr("Votre point d'accès sera retiré du réseau Peppol. Vous ne pourrez plus envoyer ni recevoir de factures électroniques tant qu'un nouveau point d'accès n'est pas créé.")
                wrapMode: Text.WordWrap
                textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
            }
            Bullet { icon: ZvIcons.solid(0xF071); tone: "#FFB91C1C"; text: qsTr("Cette action est irréversible : il faudra recréer une identité Peppol pour réutiliser le réseau.") }
            Bullet { icon: ZvIcons.solid(0xF362); tone: ZvTheme.textMuted; text: qsTr("C'est aussi la démarche à suivre pour partir chez un autre fournisseur : votre identité est libérée.") }
            Bullet { icon: ZvIcons.solid(0xF05A); tone: ZvTheme.textMuted; text: qsTr("Vos documents déjà reçus ou envoyés restent disponibles. La demande est traitée par notre équipe.") }
        }
    }

    Row {
        width: parent.width
        spacing: 10
        ZvCheckbox {
            id: confirmBox
            objectName: "peppolDeleteConfirm"
            value: root.confirmed
            onToggled: (next) => root.confirmed = next
        }
        ZvLabel {
            width: parent.width - confirmBox.width - 10
            text: qsTr("Je comprends que la suppression de mon point d'accès Peppol est définitive.")
            wrapMode: Text.WordWrap
            textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
            ZvHover { anchors.fill: parent; tabStop: false; onTapped: root.confirmed = !root.confirmed }
        }
    }

    Row {
        width: parent.width
        spacing: 12
        ZvButton {
            objectName: "peppolDeleteCancel"
            width: (parent.width - 12) / 2
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: root.ZvOverlay.close(false)
        }
        ZvButton {
            objectName: "peppolDeleteSubmit"
            width: (parent.width - 12) / 2
            label: qsTr("Demander la suppression")
            variant: ZvButtonVariant.Danger
            enabled: root.confirmed
            onClicked: root.ZvOverlay.close(true)
        }
    }
}
