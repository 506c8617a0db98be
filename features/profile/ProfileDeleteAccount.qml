import QtQuick
import Orvantis.Ui
import Orvantis.Profile

// The body of "Confirmer la suppression": the warning, the current password, the Peppol choice when the user's only
// shop is registered, then "Annuler" (closes with false) and "Confirmer la suppression" (closes with true).
Column {
    id: root

    property ProfileDeletionForm form
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "profileDeleteAccount"
    width: parent ? parent.width : 420
    spacing: 14

    ZvLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTr("Cette action est définitive. Veuillez confirmer votre identité pour continuer.")
        textStyle: ZvText.sm(ZvTheme.textSecondary)
    }
    Column {
        width: parent.width
        ProfileULabel { text: qsTr("Mot de passe actuel"); icon: ZvIcons.solid(0xF084) }
        ZvTextField {
            objectName: "profileDeletePassword"
            width: parent.width
            password: true
            obscure: true
            autocorrect: false
            autofocus: true
            onChanged: (text) => { if (root.form) root.form.password = text }
        }
    }
    Rectangle {
        objectName: "profileDeletePeppol"
        visible: root.form && root.form.peppolId.length > 0
        width: parent.width
        height: visible ? peppolBox.implicitHeight + 24 : 0
        radius: 12
        color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.12) : "#FFFBEB"
        border.color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.35) : "#FCD34D"
        border.width: 1
        ZvCheckbox {
            id: peppolBox
            x: 12
            y: 12
            width: parent.width - 24
            value: root.form ? root.form.deletePeppol : true
            label: root.form ? qsTr("Supprimer immédiatement mon point d'accès Peppol ({peppolId})").replace("{peppolId}", root.form.peppolId) : ""
            description: qsTr("Si vous décochez cette case, la facturation électronique restera active pendant les 30 jours de conservation de votre compte, puis le point d'accès sera supprimé automatiquement.")
            onToggled: (next) => { if (root.form) root.form.deletePeppol = next === true }
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 10
        ZvButton {
            objectName: "profileDeleteCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: if (root.request) root.request.close(false)
        }
        ZvButton {
            objectName: "profileDeleteConfirm"
            label: qsTr("Confirmer la suppression")
            variant: ZvButtonVariant.Danger
            icon: ZvIcons.solid(0xF1F8)
            onClicked: if (root.request) root.request.close(true)
        }
    }
}
